/*
 * Turns pictures, flat shapes and text into coloured triangles and queues them in the batch held
 * by life_, next to the SDL renderer. A picture's texture comes from the atlas or, failing that,
 * from the picture itself; a text's comes from its slot. A window's draws wait until Present(),
 * which flushes them, or drops them if the frame repeats the one shown; a device made for a
 * surface flushes after a draw instead. Without a renderer life_ stays empty: draws return early,
 * while sizes are still answered. Setting a viewport drops the clip, so the clip has to be set
 * after it.
 */
#include "platform/render/render_device.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "platform/log.h"
#include "platform/render/detail/geometry_batch.h"
#include "platform/render/detail/picture_atlas.h"
#include "platform/render/detail/text_atlas.h"

namespace volley::platform {
namespace {

// Clamped before scaling, so a channel beyond 0..1 saturates instead of wrapping round in the
// byte. Rounds to nearest: 0.5 gives 127.5, which becomes 128.
Uint8 ToByte(float channel) { return Uint8(std::lround(std::clamp(channel, 0.f, 1.f) * 255.f)); }
SDL_Color ToSdl(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }
SDL_FPoint ToPoint(Vec2 v) { return {v.x, v.y}; }

// Takes the cosine and sine ready made, so all corners of a shape share one calculation. With y
// pointing down a positive angle turns clockwise on screen: at 90 degrees an offset of (1, 0)
// becomes (0, 1), from right of the pivot to below it.
Vec2 RotateAbout(Vec2 p, Vec2 pivot, float cosAngle, float sinAngle) {
    Vec2 d = p - pivot;
    return pivot + Vec2{d.x * cosAngle - d.y * sinAngle, d.x * sinAngle + d.y * cosAngle};
}

// Part of the picture left after filling: [u0,u1] x [v0,v1] in texture space.
struct UvSpan {
    float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
};

// The origin is the side that stays visible as the amount shrinks: 0.25 from Right keeps u from
// 0.75 to 1, and 0.25 from Bottom keeps v from 0.75 to 1.
UvSpan FilledSpan(PictureFill fill) {
    float a = std::clamp(fill.amount, 0.f, 1.f);
    switch (fill.origin) {
        case FillOrigin::Left: return {0, a, 0, 1};
        case FillOrigin::Right: return {1 - a, 1, 0, 1};
        case FillOrigin::Top: return {0, 1, 0, a};
        case FillOrigin::Bottom: return {0, 1, 1 - a, 1};
    }
    // Reached only by a value outside the four origins; the whole picture is kept then.
    return {};
}

// Blending an opaque picture drawn at full alpha changes no pixel; leaving it
// out spares the rasteriser a read of what lies below.
SDL_BlendMode BlendFor(const Picture& picture, Color tint) {
    // Alpha is compared as the byte the vertices will carry, so a tint of 0.999, which rounds to
    // 255, counts as full.
    return picture.Opaque() && ToSdl(tint).a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

// Maps 0..1 within a picture to the part of the texture it occupies: halfway across a picture
// lying at u 0.5 to 0.75 is u 0.625.
SDL_FPoint Within(const UvRect& texels, Vec2 uv) {
    return {texels.u0 + uv.x * (texels.u1 - texels.u0), texels.v0 + uv.y * (texels.v1 - texels.v0)};
}

// The corners of a picture's rectangle (or of any shape given in its texture
// coordinates), turned about centre.
struct PlacedRect {
    // The centre is only the pivot and need not be the rectangle's middle. The default cosine and
    // sine leave corners unturned.
    Vec2 topLeft, size, center;
    float cosAngle = 1, sinAngle = 0;

    // uv is where in the picture; texels, where the whole picture lies in its texture.
    SDL_Vertex At(Vec2 uv, SDL_Color color, const UvRect& texels = {}) const {
        // One uv serves twice: stretched by the size it gives the place on screen, and mapped
        // through texels the place in the texture. An outline given in uv therefore cuts shape and
        // image alike.
        const Vec2 local = topLeft + Vec2{uv.x * size.x, uv.y * size.y};
        return {ToPoint(RotateAbout(local, center, cosAngle, sinAngle)), color, Within(texels, uv)};
    }
};

// Unrotated pictures skip the trigonometry and keep the default cosine 1 and sine 0.
PlacedRect Place(Vec2 centerPx, Vec2 sizePx, float rotationDeg) {
    PlacedRect placed{centerPx - sizePx * 0.5f, sizePx, centerPx};
    if (rotationDeg != 0) {
        const float angle = rotationDeg * kDegToRad;
        placed.cosAngle = std::cos(angle);
        placed.sinAngle = std::sin(angle);
    }
    return placed;
}

// Room for an outline in DrawPicture()'s fixed array; a picture whose outline has more corners is
// drawn as its full rectangle.
constexpr std::size_t kMostOutlineCorners = 8;

std::string RendererName(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return "unknown";
    return info.name;
}

}  // namespace

// A null renderer leaves life_ empty, which is what the other methods test for a headless run; the
// backend name then stays "headless".
RenderDevice::RenderDevice(SDL_Renderer* renderer, Vec2 headlessSize)
    : backendName_("headless"), headlessSize_(headlessSize), text_(std::make_unique<TextCache>()) {
    if (!renderer) return;
    life_ = std::make_shared<RendererLife>(renderer);
    backendName_ = RendererName(renderer);
}

// Defaulted here, where the types behind the unique_ptr members are complete, as destroying them
// requires.
RenderDevice::~RenderDevice() = default;
RenderDevice::RenderDevice(RenderDevice&& other) noexcept = default;

// Callers must have checked life_, since the atlas is made from its renderer on the first picture
// asked for. The texture may come back null, and callers then draw nothing.
RenderDevice::Source RenderDevice::SourceOf(const Picture& picture) {
    if (!pictureAtlas_) pictureAtlas_ = std::make_unique<PictureAtlas>(life_->Renderer());
    if (std::optional<PictureAtlas::Place> place = pictureAtlas_->Find(picture)) return {place->texture, place->uv};
    return {picture.TextureFor(life_), {}};
}

// Answers in SDL's manner, 0 or -1, for Check(). Unless the device is immediate nothing is sent
// here and the answer is 0, so a refused draw shows up only in Present(), logged as "a frame's
// draws".
int RenderDevice::Queued() {
    if (!immediate_) return 0;
    return life_->Batch().Flush() ? 0 : -1;
}

// Logs the first refusal only: a renderer that refuses one frame would likely refuse the next, and
// fill the log.
void RenderDevice::Check(int sdlResult, std::string_view call) {
    if (sdlResult == 0 || refusalLogged_) return;
    refusalLogged_ = true;
    Log::Error("the " + backendName_ + " renderer refused " + std::string(call) + ": " + SDL_GetError());
}

RenderDevice RenderDevice::Headless(int width, int height) {
    return RenderDevice(nullptr, {float(width), float(height)});
}

// Falls back to SDL's software renderer, without vsync, when no accelerated one can be made, and
// throws only if that fails too.
RenderDevice RenderDevice::ForWindow(SDL_Window* window, bool vsync) {
    Uint32 flags = SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
    if (!renderer) {
        Log::Line(std::string("no GPU renderer (") + SDL_GetError() + "), drawing in software");
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer) throw std::runtime_error(std::string("cannot make a renderer: ") + SDL_GetError());
    RenderDevice device(renderer, {});
    Log::Line("renderer: " + device.BackendName());
    return device;
}

// Immediate, so the pixels are in the surface after a draw without a Present(). SDL draws straight
// into the target, which must outlive the device.
RenderDevice RenderDevice::ForSurface(SDL_Surface* target) {
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    if (!renderer) throw std::runtime_error(std::string("cannot make a software renderer: ") + SDL_GetError());
    RenderDevice device(renderer, {});
    device.immediate_ = true;
    return device;
}

Vec2 RenderDevice::OutputSize() const {
    if (viewport_) return {viewport_->width, viewport_->height};
    return TargetSize();
}

void RenderDevice::SetViewport(const std::optional<RectPx>& area) {
    // Stored before the headless check, so OutputSize() follows the viewport even when nothing is
    // drawn.
    viewport_ = area;
    if (!life_) return;
    if (!area) {
        life_->Batch().SetViewport(nullptr);
    } else {
        const SDL_Rect pixels{int(std::lround(area->x)), int(std::lround(area->y)), int(std::lround(area->width)),
                              int(std::lround(area->height))};
        life_->Batch().SetViewport(&pixels);
    }
    // A clip counts from the viewport's corner: it does not carry over to another.
    life_->Batch().SetClip(nullptr);
    Check(Queued(), "a viewport");
}

// The whole target in pixels, whatever the viewport. On a high-density display this can be larger
// than the window's size in screen units.
Vec2 RenderDevice::TargetSize() const {
    if (!life_) return headlessSize_;
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(life_->Renderer(), &width, &height);
    return {float(width), float(height)};
}

void RenderDevice::Clear(Color color) {
    if (!life_) return;
    life_->Batch().Clear(ToSdl(color));
    Check(Queued(), "a clear");
}

// A whole picture is drawn by its outline, a partly filled one as an upright or turned quad. A
// fill of 0.25 from Bottom on a picture 100 pixels high draws the lowest 25 at their usual place,
// not squeezed.
void RenderDevice::DrawPicture(const Picture& picture, Vec2 centerPx, Vec2 sizePx, float rotationDeg,
                               Color tint, PictureFill fill) {
    if (!life_ || fill.amount <= 0) return;
    const Source source = SourceOf(picture);
    if (!source.texture) return;
    const PlacedRect placed = Place(centerPx, sizePx, rotationDeg);
    const SDL_Color color = ToSdl(tint);
    std::array<SDL_Vertex, kMostOutlineCorners> corners;
    std::size_t count = 0;
    // With too many corners a full picture takes the other branch, where FilledSpan() clamps the
    // amount to 1 and gives the whole rectangle.
    if (fill.amount >= 1 && picture.Outline().size() <= corners.size()) {
        for (Vec2 uv : picture.Outline()) corners[count++] = placed.At(uv, color, source.uv);
    } else {
        // A part of the picture, turned about the centre of the whole.
        const UvSpan span = FilledSpan(fill);
        // Corners run round the rectangle, as a fan needs; row by row they would make it cross
        // itself.
        for (Vec2 uv : {Vec2{span.u0, span.v0}, Vec2{span.u1, span.v0}, Vec2{span.u1, span.v1}, Vec2{span.u0, span.v1}}) {
            corners[count++] = placed.At(uv, color, source.uv);
        }
    }
    life_->Batch().AddFan(source.texture, BlendFor(picture, tint), std::span(corners.data(), count));
    Check(Queued(), "a picture");
}

// Corners are drawn borderPx wide, edges stretch one way and the middle both ways. The border on
// screen is independent of the picture's own, which only decides where the texture is cut.
void RenderDevice::DrawSlicedPicture(const Picture& picture, RectPx rect, float borderPx, Color tint) {
    if (!life_) return;
    if (picture.SliceBorder() <= 0) {
        DrawPicture(picture, {rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f}, {rect.width, rect.height},
                    0, tint);
        return;
    }
    const Source source = SourceOf(picture);
    if (!source.texture) return;
    // Kept to half the shorter side so opposite corners meet instead of overlapping: a border of
    // 20 in a rectangle 30 high becomes 15, and the middle row has no height.
    const float border = std::min({borderPx, rect.width * 0.5f, rect.height * 0.5f});
    // The cut as a share of the picture: a border of 32 in a width of 128 gives 0.25, so the cuts
    // lie at 0.25 and 0.75.
    const float su = float(picture.SliceBorder()) / float(picture.Width());
    const float sv = float(picture.SliceBorder()) / float(picture.Height());
    // Cell edges on whole pixels: a software rasteriser draws each cell as a
    // rectangle of its own, rounding its edges, and cells meeting between
    // pixels would leave a seam of the backdrop between them.
    const auto whole = [](float px) { return std::round(px); };
    const std::array<float, 4> xs{whole(rect.x), whole(rect.x + border), whole(rect.x + rect.width - border),
                                  whole(rect.x + rect.width)};
    const std::array<float, 4> ys{whole(rect.y), whole(rect.y + border), whole(rect.y + rect.height - border),
                                  whole(rect.y + rect.height)};
    const std::array<float, 4> us{0, su, 1 - su, 1};
    const std::array<float, 4> vs{0, sv, 1 - sv, 1};
    const SDL_Color color = ToSdl(tint);

    std::array<SDL_Vertex, 16> vertices;
    for (std::size_t row = 0; row < 4; ++row)
        for (std::size_t column = 0; column < 4; ++column)
            vertices[row * 4 + column] = {{xs[column], ys[row]}, color, Within(source.uv, {us[column], vs[row]})};
    // Two triangles for each of nine cells, over a 4 by 4 grid numbered row by row. The cell in
    // row 1, column 2 starts at vertex 6 and uses 6, 7, 11 and 6, 11, 10. Neighbours share
    // vertices, so their edges agree exactly.
    static constexpr std::array<int, 54> kCells = [] {
        std::array<int, 54> indices{};
        std::size_t next = 0;
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column)
                for (int offset : {0, 1, 5, 0, 5, 4}) indices[next++] = row * 4 + column + offset;
        return indices;
    }();
    life_->Batch().Add(source.texture, BlendFor(picture, tint), vertices, kCells);
    Check(Queued(), "a nine-slice picture");
}

// Solids are drawn untextured: a software rasteriser fills a flat colour for
// far less than it samples even a one-texel texture.
void RenderDevice::DrawFilledRect(RectPx rect, Color color) {
    if (!life_) return;
    const SDL_Color c = ToSdl(color);
    const std::array<SDL_Vertex, 4> corners{SDL_Vertex{{rect.x, rect.y}, c, {}},
                                            SDL_Vertex{{rect.x + rect.width, rect.y}, c, {}},
                                            SDL_Vertex{{rect.x + rect.width, rect.y + rect.height}, c, {}},
                                            SDL_Vertex{{rect.x, rect.y + rect.height}, c, {}}};
    // A flat colour has no see-through texels, so its alpha alone decides whether what lies below
    // must be read.
    const SDL_BlendMode blend = c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    life_->Batch().AddFan(nullptr, blend, corners);
    Check(Queued(), "a rectangle");
}

void RenderDevice::DrawLine(Vec2 a, Vec2 b, float widthPx, Color color) {
    if (!life_ || widthPx <= 0) return;
    const Vec2 along = (b - a).Normalized();
    // Ends that coincide give no direction to widen the line in, so nothing is drawn.
    if (along == Vec2{}) return;
    const Vec2 across{-along.y, along.x};
    // Solid core plus a one-pixel ramp to transparent on both sides. Lines thinner
    // than a pixel keep a one-pixel footprint and fade instead of vanishing.
    const float half = widthPx * 0.5f;
    // The ramp is centred on the true edge: width 4 has its core out to 1.5 and reaches zero at
    // 2.5. At width 0.5 the core shrinks to nothing, the ramps reach 1 pixel out and alpha is
    // halved, so the total ink still matches the width.
    const float inner = std::max(half - 0.5f, 0.f);
    const float outer = std::max(half + 0.5f, 1.f);
    SDL_Color core = ToSdl(color);
    if (widthPx < 1) core.a = ToByte(color.a * widthPx);
    // Same colour with zero alpha, so the ramp fades out without darkening towards black.
    SDL_Color edge = core;
    edge.a = 0;

    const std::array<float, 4> offsets{outer, inner, -inner, -outer};
    std::array<SDL_Vertex, 8> vertices;
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        SDL_Color c = (i == 0 || i == 3) ? edge : core;
        vertices[i] = {ToPoint(a + across * offsets[i]), c, {}};
        vertices[i + 4] = {ToPoint(b + across * offsets[i]), c, {}};
    }
    // Vertices 0 to 3 lie across the line at a, 4 to 7 at b, in the same order. The three strips
    // are ramp, core and ramp, two triangles apiece.
    static constexpr std::array<int, 18> kStrips{0, 1, 5, 0, 5, 4, 1, 2, 6, 1, 6, 5, 2, 3, 7, 2, 7, 6};
    // Blended even for an opaque colour, because the ramps are see-through.
    life_->Batch().Add(nullptr, SDL_BLENDMODE_BLEND, vertices, kStrips);
    Check(Queued(), "a line");
}

// One end may have no width: its alpha falls to 0 there, so the streak fades out towards that end.
// Colour and alpha run smoothly between the ends.
void RenderDevice::DrawTaper(Vec2 a, Vec2 b, float widthAPx, float widthBPx, Color colorA, Color colorB) {
    if (!life_ || (widthAPx <= 0 && widthBPx <= 0)) return;
    const Vec2 along = (b - a).Normalized();
    if (along == Vec2{}) return;
    const Vec2 across{-along.y, along.x};
    // As a line: a solid core and a one-pixel ramp to transparent each side,
    // here at each end's own width and colour.
    auto end = [&](Vec2 at, float widthPx, Color color, SDL_Vertex* out) {
        const float half = widthPx * 0.5f;
        const float inner = std::max(half - 0.5f, 0.f);
        const float outer = std::max(half + 0.5f, 1.f);
        SDL_Color core = ToSdl(color);
        // A negative width counts as zero: alpha 0 over the smallest footprint.
        if (widthPx < 1) core.a = ToByte(color.a * std::max(widthPx, 0.f));
        SDL_Color edge = core;
        edge.a = 0;
        const std::array<float, 4> offsets{outer, inner, -inner, -outer};
        for (std::size_t i = 0; i < offsets.size(); ++i) {
            out[i] = {ToPoint(at + across * offsets[i]), (i == 0 || i == 3) ? edge : core, {}};
        }
    };
    std::array<SDL_Vertex, 8> vertices;
    // End a must fill the first four vertices and b the last four, the order kStrips joins them
    // in.
    end(a, widthAPx, colorA, vertices.data());
    end(b, widthBPx, colorB, vertices.data() + 4);
    static constexpr std::array<int, 18> kStrips{0, 1, 5, 0, 5, 4, 1, 2, 6, 1, 6, 5, 2, 3, 7, 2, 7, 6};
    life_->Batch().Add(nullptr, SDL_BLENDMODE_BLEND, vertices, kStrips);
    Check(Queued(), "a streak");
}

// The anchor is the text's vertical middle and, by alignment, its left edge, centre or right edge.
// Returns the scaled size, or zero when headless or when the scale is not positive.
Vec2 RenderDevice::DrawText(TextSlot& slot, std::string_view text, int pixelSize, Vec2 anchorPx, Color color,
                            TextAlign align, float scale) {
    if (!life_ || scale <= 0) return {};
    SDL_Texture* texture = slot.Prepare(*text_, life_, text, pixelSize);
    const Vec2 size = slot.Size() * scale;
    // The size is still returned when there is nothing to draw, so a caller can lay out by it.
    if (!texture) return size;
    float left = anchorPx.x;
    // With the anchor at 100 and a width of 41, Center gives 79.5, which rounds to 80 below, and
    // Right gives 59.
    if (align == TextAlign::Center) left -= size.x * 0.5f;
    if (align == TextAlign::Right) left -= size.x;
    // Whole pixels keep glyph edges as sharp as they were rendered.
    const Vec2 topLeft = Vec2{std::round(left), std::round(anchorPx.y - size.y * 0.5f)} + slot.InkOffset() * scale;
    // Text is not turned, so the pivot has no effect and the corner serves.
    const PlacedRect placed{topLeft, slot.InkSize() * scale, topLeft};
    const SDL_Color c = ToSdl(color);
    const UvRect uv = slot.Uv();
    std::array<SDL_Vertex, 4> corners{placed.At({0, 0}, c), placed.At({1, 0}, c), placed.At({1, 1}, c),
                                      placed.At({0, 1}, c)};
    // Where the text sits in its texture (the atlas, mostly).
    const std::array<SDL_FPoint, 4> texels{SDL_FPoint{uv.u0, uv.v0}, SDL_FPoint{uv.u1, uv.v0},
                                           SDL_FPoint{uv.u1, uv.v1}, SDL_FPoint{uv.u0, uv.v1}};
    // Replaces the texture coordinates At() worked out from its default texels.
    for (std::size_t i = 0; i < corners.size(); ++i) corners[i].tex_coord = texels[i];
    life_->Batch().AddFan(texture, SDL_BLENDMODE_BLEND, corners);
    Check(Queued(), "text");
    return size;
}

// Both edges are rounded and the width taken between them, so areas that share an edge meet
// without gap or overlap: x 10.4 and width 20.4 give pixels 10 to 31, and a neighbour starting at
// 30.8 begins at 31.
void RenderDevice::SetClip(const std::optional<RectPx>& area) {
    if (!life_) return;
    if (!area) {
        life_->Batch().SetClip(nullptr);
        return;
    }
    // Whole pixels that the area covers at least half of.
    const SDL_Rect pixels{int(std::lround(area->x)), int(std::lround(area->y)),
                          int(std::lround(area->x + area->width)) - int(std::lround(area->x)),
                          int(std::lround(area->y + area->height)) - int(std::lround(area->y))};
    life_->Batch().SetClip(&pixels);
}

void RenderDevice::FreezeBelow() {
    if (life_) life_->Batch().FreezeBelow();
}

void RenderDevice::ForgetShownFrame() {
    if (life_) life_->Batch().ForgetShownFrame();
}

void RenderDevice::Present() {
    if (!life_) return;
    // A repeated frame skips SDL_RenderPresent() and with it any wait for vsync. The queue is
    // still emptied and the atlas told that the frame ended, as on the other path.
    if (life_->Batch().RepeatsShownFrame()) {
        life_->Batch().Discard();
        lastFrame_ = life_->Batch().TakeStats();
        life_->Atlas().EndFrame();
        return;
    }
    // A failed flush is logged, but the frame is presented all the same.
    Check(life_->Batch().Flush() ? 0 : -1, "a frame's draws");
    lastFrame_ = life_->Batch().TakeStats();
    life_->Atlas().EndFrame();
    SDL_RenderPresent(life_->Renderer());
}

// Call it before Present(): SDL does not promise what the back buffer holds afterwards.
bool RenderDevice::SavePng(const std::filesystem::path& file) {
    if (!life_) {
        Log::Error("cannot save " + file.string() + ": nothing is drawn in a headless run");
        return false;
    }
    // Draws still queued belong in the picture, so they are sent first.
    life_->Batch().Flush();
    Vec2 size = TargetSize();
    SurfacePtr frame = MakeRgbaSurface(int(size.x), int(size.y));
    // Read through no viewport, so the picture is the whole window.
    const std::optional<RectPx> viewport = viewport_;
    // The viewport change is itself queued, hence the second flush before reading. SetViewport()
    // also drops the clip, so a caller that had one must set it again.
    SetViewport(std::nullopt);
    life_->Batch().Flush();
    const int read = SDL_RenderReadPixels(life_->Renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, frame->pixels, frame->pitch);
    // Put back before the result is looked at, so a failed read leaves the same viewport as a good
    // one.
    SetViewport(viewport);
    if (read != 0) {
        Log::Error("cannot read the frame back for " + file.string() + ": " + SDL_GetError());
        return false;
    }
    // A screenshot is opaque whatever the target's alpha ended up as.
    for (int y = 0; y < frame->h; ++y) {
        // Rows are stepped by pitch, which may exceed four bytes a pixel times the width. RGBA32
        // fixes the byte order on any machine, so alpha is the fourth byte.
        Uint8* row = static_cast<Uint8*>(frame->pixels) + y * frame->pitch;
        for (int x = 0; x < frame->w; ++x) row[x * 4 + 3] = 255;
    }
    if (IMG_SavePNG(frame.get(), file.string().c_str()) != 0) {
        Log::Error("cannot write " + file.string() + ": " + IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace volley::platform

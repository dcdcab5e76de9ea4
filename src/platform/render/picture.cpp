/*
 * Pictures are checked and measured once, when built, and then serve their pixels, outline and
 * textures from that. The constructor accepts only RGBA32 surfaces, which the alpha scan and
 * PixelAt rely on when they read four bytes per pixel. The scan yields both the opaque flag and a
 * convex outline of at most eight sides. Textures are made later, on the first request for a
 * renderer, while the library owns the pictures and finds them by name.
 */
#include "platform/render/picture.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "platform/log.h"
#include "platform/render/detail/shape_field.h"

namespace volley::platform {
namespace {

// Keeps the part of a convex polygon where dot(p, normal) <= limit.
std::vector<Vec2> ClipByHalfPlane(const std::vector<Vec2>& polygon, Vec2 normal, float limit) {
    std::vector<Vec2> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        const float da = a.x * normal.x + a.y * normal.y - limit;
        const float db = b.x * normal.x + b.y * normal.y - limit;
        if (da <= 0) kept.push_back(a);
        // Where the edge crosses the line, the cut point is added: da = -1 and db = 3 give a
        // fraction of 0.25 from a.
        if ((da < 0) != (db < 0) && da != db) kept.push_back(a + (b - a) * (da / (da - db)));
    }
    return kept;
}

// The pixel rectangle cut by the four diagonals that still hold every pixel
// with any alpha, one pixel wider all round for linear filtering; in 0..1.
// Finds out on the way whether every pixel is opaque.
std::vector<Vec2> VisibleOutline(const SDL_Surface& pixels, bool& opaque) {
    const float w = float(pixels.w), h = float(pixels.h);
    const std::vector<Vec2> whole{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // Extents along x, y, x+y and x-y, each side.
    std::array<float, 8> reach;
    // Starts below any real extent, so the first visible pixel sets all eight.
    reach.fill(-1e9f);
    bool any = false;
    opaque = true;
    for (int y = 0; y < pixels.h; ++y) {
        // Rows are stepped by pitch, since SDL may pad them beyond w * 4 bytes.
        const auto* row = static_cast<const Uint8*>(pixels.pixels) + y * pixels.pitch;
        for (int x = 0; x < pixels.w; ++x) {
            const Uint8 alpha = row[x * 4 + 3];
            if (alpha != 255) opaque = false;
            if (alpha == 0) continue;
            any = true;
            const float fx = float(x), fy = float(y);
            // Pixel x covers x to x + 1, so with one pixel of margin it spans x - 1 to x + 2. For
            // pixel (10, 4) that gives x 9 to 12, y 3 to 6, x + y 12 to 18 and x - y 3 to 9. Lower
            // bounds are stored negated, so taking the maximum widens every side. The order must
            // match normals below.
            const std::array<float, 8> at{fx + 2, -(fx - 1), fy + 2, -(fy - 1),
                                          fx + fy + 4, -(fx + fy - 2), fx - fy + 3, -(fx - fy - 3)};
            for (std::size_t k = 0; k < at.size(); ++k) reach[k] = std::max(reach[k], at[k]);
        }
    }
    if (!any) return whole;
    // Starting from the picture's own rectangle keeps the added margin from reaching outside it.
    std::vector<Vec2> outline{{0, 0}, {w, 0}, {w, h}, {0, h}};
    const std::array<Vec2, 8> normals{Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -1},
                                      Vec2{1, 1}, Vec2{-1, -1}, Vec2{1, -1}, Vec2{-1, 1}};
    for (std::size_t k = 0; k < normals.size(); ++k) outline = ClipByHalfPlane(outline, normals[k], reach[k]);
    // Below a tenth spared, four corners draw faster than eight.
    if (outline.size() < 3 || std::abs(shape::SignedArea(outline)) > 0.9f * w * h) return whole;
    for (Vec2& corner : outline) corner = {corner.x / w, corner.y / h};
    return outline;
}

// Pictures are painted on helper threads.
std::uint64_t NextSerial() {
    // The counter is atomic so that two threads cannot draw the same number. The first serial is
    // 1.
    static std::atomic<std::uint64_t> next{0};
    return ++next;
}

}  // namespace

Picture::Picture(std::string name, SurfacePtr pixels, int sliceBorderPx)
    : name_(std::move(name)), serial_(NextSerial()), pixels_(std::move(pixels)), sliceBorder_(sliceBorderPx) {
    // The messages use name_ because the name parameter has already been moved from.
    if (!pixels_) throw std::invalid_argument("picture \"" + name_ + "\" has no pixels");
    if (pixels_->format->format != SDL_PIXELFORMAT_RGBA32) {
        throw std::invalid_argument("picture \"" + name_ + "\" must be RGBA32");
    }
    // Comes after both checks, as the scan reads the surface without testing it again.
    outline_ = VisibleOutline(*pixels_, opaque_);
}

int Picture::Width() const { return pixels_->w; }
int Picture::Height() const { return pixels_->h; }

Color Picture::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= pixels_->w || y >= pixels_->h) return {0, 0, 0, 0};
    const auto* row = static_cast<const Uint8*>(pixels_->pixels) + y * pixels_->pitch;
    const Uint8* p = row + x * 4;
    return Color::FromBytes(p[0], p[1], p[2], p[3]);
}

SDL_Texture* Picture::TextureFor(const RendererHandle& life) const {
    if (SDL_Texture* cached = texture_.For(*life)) return cached;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(life->Renderer(), pixels_.get());
    if (!texture) {
        // A failure is not stored, so the next call tries again and logs again.
        Log::Error("cannot make a texture for picture " + name_ + ": " + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    texture_.Set(life, texture);
    return texture;
}

const Picture& PictureLibrary::Add(Picture picture) {
    if (pictures_.contains(picture.Name())) {
        throw std::invalid_argument("a picture named \"" + picture.Name() + "\" is already registered");
    }
    // The name is copied first, because the picture is moved away on the next line.
    std::string name = picture.Name();
    auto stored = std::make_unique<Picture>(std::move(picture));
    // The picture lives in its own heap object, so this reference stays good while more pictures
    // are added.
    const Picture& result = *stored;
    pictures_.emplace(std::move(name), std::move(stored));
    return result;
}

const Picture* PictureLibrary::Find(std::string_view name) const {
    // The map's transparent comparison lets the view be looked up without building a string.
    auto found = pictures_.find(name);
    return found == pictures_.end() ? nullptr : found->second.get();
}

const Picture& PictureLibrary::Get(std::string_view name) const {
    if (const Picture* picture = Find(name)) return *picture;
    std::string known;
    // The names come out in map order, joined like "coin, gear".
    for (const auto& [key, _] : pictures_) known += (known.empty() ? "" : ", ") + key;
    throw std::out_of_range("no picture named \"" + std::string(name) + "\" (known: " +
                            (known.empty() ? "none" : known) + ")");
}

}  // namespace volley::platform

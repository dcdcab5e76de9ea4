/*
 * Collects a frame's clears, clip and viewport changes and triangles as commands, merging draws
 * that share a texture and blend mode, and hands them to SDL later. Add and AddFan store vertices
 * and let Record link each draw into a call; Flush walks the calls through Hand. Frames are also
 * compared with earlier ones, so an unchanged lower part (FreezeBelow) or an unchanged large first
 * call (HandBackdrop) can be copied from a texture. TakeStats closes the frame and belongs after
 * its last Flush, since it resets the flag that Flush sets.
 */
#include "platform/render/detail/geometry_batch.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "platform/render/detail/texture_changes.h"

namespace volley::platform {
namespace {

// Far more than a frame needs.
constexpr std::size_t kMostWaitingVertices = 1 << 18;

// The area of a triangle's part inside the clip (or all of it without one):
// the pixels the rasteriser really fills.
double CoveredArea(const SDL_FPoint& a, const SDL_FPoint& b, const SDL_FPoint& c, const std::optional<SDL_Rect>& clip) {
    // Three corners plus at most one more from each of the four passes make seven points, so nine
    // slots are enough.
    std::array<SDL_FPoint, 9> polygon{a, b, c}, next{};
    std::size_t count = 3;
    const float left = std::min({a.x, b.x, c.x}), right = std::max({a.x, b.x, c.x});
    const float top = std::min({a.y, b.y, c.y}), bottom = std::max({a.y, b.y, c.y});
    // Most triangles lie wholly inside the clip (or outside it).
    const bool inside = !clip || (left >= float(clip->x) && right <= float(clip->x + clip->w) &&
                                  top >= float(clip->y) && bottom <= float(clip->y + clip->h));
    if (clip && (right <= float(clip->x) || left >= float(clip->x + clip->w) || bottom <= float(clip->y) ||
                 top >= float(clip->y + clip->h))) {
        return 0;
    }
    if (!inside) {
        // One pass per side: x >= left, x <= right, y >= top, y <= bottom.
        const std::array<float, 4> limits{float(clip->x), float(clip->x + clip->w), float(clip->y),
                                          float(clip->y + clip->h)};
        for (std::size_t side = 0; side < 4 && count > 0; ++side) {
            // Signed distance past the current side: positive is outside, zero or less is kept.
            auto outside = [&](const SDL_FPoint& p) {
                const float value = side < 2 ? p.x : p.y;
                return side % 2 == 0 ? limits[side] - value : value - limits[side];
            };
            std::size_t kept = 0;
            for (std::size_t i = 0; i < count; ++i) {
                const SDL_FPoint p = polygon[i], q = polygon[(i + 1) % count];
                const float dp = outside(p), dq = outside(q);
                // One test for "kept" on both counts, so a point on the side is
                // never kept twice and a pass adds at most one point.
                if (dp <= 0) next[kept++] = p;
                // The edge crosses the side. One distance is positive and the other is not, so the
                // division is never by zero. With the left side at 0, p.x = -10 and q.x = 30 give
                // dp = 10 and dq = -30, so t = 0.25 and the new point has x = 0.
                if ((dp <= 0) != (dq <= 0)) {
                    const float t = dp / (dp - dq);
                    next[kept++] = {p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t};
                }
            }
            polygon = next;
            count = kept;
        }
    }
    // Shoelace sum, twice the signed area; the sign depends on the winding, hence the abs. Corners
    // (0,0), (10,0), (0,10) sum to 100, an area of 50.
    double twice = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const SDL_FPoint p = polygon[i], q = polygon[(i + 1) % count];
        twice += double(p.x) * q.y - double(q.x) * p.y;
    }
    return std::abs(twice) * 0.5;
}

// Calls looked back over for one to join: enough for an interface's
// buttons, icons and labels taking turns, few enough to cost nothing.
constexpr int kMostCallsPassed = 24;
// Rasterising covers pixels whose centres lie inside; half a pixel more on
// every side keeps two draws that merely touch in their order.
constexpr float kTouching = 0.5f;

// With either one missing, the two are the same only if both are missing.
bool SameRect(const std::optional<SDL_Rect>& a, const std::optional<SDL_Rect>& b) {
    if (!a || !b) return a.has_value() == b.has_value();
    return a->x == b->x && a->y == b->y && a->w == b->w && a->h == b->h;
}

// Byte for byte: vertices have no comparison of their own.
bool SameVertices(const std::vector<SDL_Vertex>& a, const std::vector<SDL_Vertex>& b) {
    // The empty test keeps memcmp away from the null pointers empty vectors may give.
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(SDL_Vertex)) == 0);
}

}  // namespace

// Runs while the renderer is still alive, because RendererLife drops its batch before destroying
// the renderer.
GeometryBatch::~GeometryBatch() {
    if (frozen_ != nullptr) SDL_DestroyTexture(frozen_);
    if (backdropTexture_ != nullptr) SDL_DestroyTexture(backdropTexture_);
}

// Textures are compared by address only. A change to the pixels behind the same address has to
// show in the textureChanges of the snapshot that holds the command.
bool GeometryBatch::Command::operator==(const Command& other) const {
    return kind == other.kind && texture == other.texture && blend == other.blend && firstDraw == other.firstDraw &&
           lastDraw == other.lastDraw && box == other.box && color.r == other.color.r && color.g == other.color.g &&
           color.b == other.color.b && color.a == other.color.a && SameRect(clip, other.clip) &&
           frozen == other.frozen && SameRect(viewport, other.viewport);
}

bool GeometryBatch::Recorded::operator==(const Recorded& other) const {
    return size.x == other.size.x && size.y == other.size.y && textureChanges == other.textureChanges &&
           SameRect(clip, other.clip) && SameRect(viewport, other.viewport) && commands == other.commands &&
           draws == other.draws && indices == other.indices && SameVertices(vertices, other.vertices);
}

bool GeometryBatch::Backdrop::operator==(const Backdrop& other) const {
    return size.x == other.size.x && size.y == other.size.y && textureChanges == other.textureChanges &&
           SameRect(clip, other.clip) && SameRect(viewport, other.viewport) && commands == other.commands &&
           indices == other.indices && SameVertices(vertices, other.vertices);
}

// With the margin, a box ending at x = 10 overlaps one that starts at 10.4 but not one that starts
// at 10.5.
bool GeometryBatch::Box::Overlaps(const Box& other) const {
    return left < other.right + kTouching && other.left < right + kTouching && top < other.bottom + kTouching &&
           other.top < bottom + kTouching;
}

void GeometryBatch::Box::Grow(const Box& other) {
    left = std::min(left, other.left);
    top = std::min(top, other.top);
    right = std::max(right, other.right);
    bottom = std::max(bottom, other.bottom);
}

// The call's box is a cheap first test. It may span wide gaps between merged draws, so a hit there
// is checked against each draw's own box.
bool GeometryBatch::AnyDrawOverlaps(const Command& command, const Box& box) const {
    if (!command.box.Overlaps(box)) return false;
    for (int at = command.firstDraw; at >= 0; at = draws_[std::size_t(at)].next) {
        if (draws_[std::size_t(at)].box.Overlaps(box)) return true;
    }
    return false;
}

// Finds the call a new draw may join, searching from the newest back. Joining an earlier call
// draws the new shape before the calls passed over, which is only right if none of their draws
// overlaps it. For a button, a label from another texture and a second button elsewhere, the
// second button joins the first and two calls remain instead of three. The reference points into
// commands_ and lasts only until the next push_back there.
GeometryBatch::Command& GeometryBatch::CommandFor(SDL_Texture* texture, SDL_BlendMode blend, const Box& box) {
    int passed = 0;
    for (std::size_t i = commands_.size(); i-- > 0 && passed < kMostCallsPassed; ++passed) {
        Command& command = commands_[i];
        // Draws never move across a clear, a clip or viewport change, or a frozen marker, as these
        // change what a draw does or what lies under it.
        if (command.kind != Kind::Draw) break;
        // Tested before the overlap, since a draw added to the end of this call still comes after
        // the ones already in it.
        if (command.texture == texture && command.blend == blend) return command;
        if (AnyDrawOverlaps(command, box)) break;
    }
    Command command;
    command.texture = texture;
    command.blend = blend;
    command.box = box;
    commands_.push_back(command);
    return commands_.back();
}

// Turns everything stored from firstVertex and firstIndex to the end of the arrays into one draw,
// so it must follow the inserts directly. At least one vertex must be there, which the early
// returns in Add and AddFan ensure.
void GeometryBatch::Record(SDL_Texture* texture, SDL_BlendMode blend, int firstVertex, std::size_t firstIndex) {
    Draw draw;
    draw.firstVertex = firstVertex;
    draw.vertexCount = int(vertices_.size()) - firstVertex;
    draw.firstIndex = firstIndex;
    draw.indexCount = indices_.size() - firstIndex;
    const SDL_FPoint first = vertices_[std::size_t(firstVertex)].position;
    draw.box = {first.x, first.y, first.x, first.y};
    for (std::size_t i = std::size_t(firstVertex) + 1; i < vertices_.size(); ++i) {
        const SDL_FPoint p = vertices_[i].position;
        draw.box.Grow({p.x, p.y, p.x, p.y});
    }
    draw.pixels = Count(draw, blend);
    Command& command = CommandFor(texture, blend, draw.box);
    const int index = int(draws_.size());
    draws_.push_back(draw);
    // A call's draws form a list through next, because draws of other calls may lie between them
    // in draws_. The newest goes last, which keeps the order within the call.
    if (command.lastDraw >= 0) {
        draws_[std::size_t(command.lastDraw)].next = index;
        command.box.Grow(draw.box);
    } else {
        command.firstDraw = index;
    }
    command.lastDraw = index;
}

// Adds up the triangles' areas under the clip in force now, so the clip must be set before the
// draws it applies to. Overlapping triangles count each time. The sum is kept with the draw, so
// that HandBackdrop can take it out of the statistics again.
double GeometryBatch::Count(const Draw& draw, SDL_BlendMode blend) {
    double area = 0;
    auto at = [&](std::size_t k) {
        return vertices_[std::size_t(draw.firstVertex + indices_[draw.firstIndex + k])].position;
    };
    // Stops before an incomplete last triangle: with seven indices, only those at 0 to 5 are used.
    for (std::size_t i = 0; i + 2 < draw.indexCount; i += 3) area += CoveredArea(at(i), at(i + 1), at(i + 2), clip_);
    stats_.pixels += area;
    if (blend != SDL_BLENDMODE_NONE) stats_.blendedPixels += area;
    return area;
}

void GeometryBatch::AddFan(SDL_Texture* texture, SDL_BlendMode blend, std::span<const SDL_Vertex> polygon) {
    // Fewer than three points enclose no area, and Record needs at least one vertex.
    if (polygon.size() < 3) return;
    // Frames drawn without being presented (a warm-up) would pile up.
    if (vertices_.size() > kMostWaitingVertices) Flush();
    const int firstVertex = int(vertices_.size());
    const std::size_t firstIndex = indices_.size();
    vertices_.insert(vertices_.end(), polygon.begin(), polygon.end());
    // Each triangle shares the first corner: five points give 0 1 2, 0 2 3 and 0 3 4. The numbers
    // count from the polygon's own first vertex, and Hand shifts them later.
    for (int i = 1; i + 1 < int(polygon.size()); ++i) {
        indices_.push_back(0);
        indices_.push_back(i);
        indices_.push_back(i + 1);
    }
    Record(texture, blend, firstVertex, firstIndex);
}

// Indices count from the start of the given vertices and are stored unchanged. They therefore stay
// equal from frame to frame even when other draws before them come or go.
void GeometryBatch::Add(SDL_Texture* texture, SDL_BlendMode blend, std::span<const SDL_Vertex> vertices,
                        std::span<const int> indices) {
    if (vertices.empty() || indices.empty()) return;
    if (vertices_.size() > kMostWaitingVertices) Flush();
    const int firstVertex = int(vertices_.size());
    const std::size_t firstIndex = indices_.size();
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    indices_.insert(indices_.end(), indices.begin(), indices.end());
    Record(texture, blend, firstVertex, firstIndex);
}

// Queued like a draw, so that it keeps its place among the draws before and after it.
void GeometryBatch::Clear(SDL_Color color) {
    Command command;
    command.kind = Kind::Clear;
    command.color = color;
    commands_.push_back(command);
}

void GeometryBatch::SetClip(const SDL_Rect* area) {
    // clip_ changes at once, because Count needs it for the next draws; the renderer's own clip
    // changes only when Hand reaches the command.
    clip_ = area ? std::optional<SDL_Rect>(*area) : std::nullopt;
    Command command;
    command.kind = Kind::Clip;
    command.clip = clip_;
    commands_.push_back(command);
}

void GeometryBatch::SetViewport(const SDL_Rect* area) {
    viewport_ = area ? std::optional<SDL_Rect>(*area) : std::nullopt;
    Command command;
    command.kind = Kind::Viewport;
    // The area travels in the command's clip field, which is where Hand reads it for this kind.
    // The viewport field is filled only for frozen markers.
    command.clip = area ? std::optional<SDL_Rect>(*area) : std::nullopt;
    commands_.push_back(command);
}

// Matches the capacity, not the size, so a later Snapshot of a frame that fits the recording needs
// no new memory.
void GeometryBatch::KeepRoomFor(Recorded& copy) const {
    copy.commands.reserve(commands_.capacity());
    copy.draws.reserve(draws_.capacity());
    copy.vertices.reserve(vertices_.capacity());
    copy.indices.reserve(indices_.capacity());
}

// Takes the clip and viewport the frame started with, not the current ones, since equal commands
// look different from another starting state. Using assign lets the target keep its memory.
void GeometryBatch::Snapshot(Recorded& into) const {
    into.commands.assign(commands_.begin(), commands_.end());
    into.draws.assign(draws_.begin(), draws_.end());
    into.vertices.assign(vertices_.begin(), vertices_.end());
    into.indices.assign(indices_.begin(), indices_.end());
    into.clip = frameClip_;
    into.viewport = frameViewport_;
    into.textureChanges = TextureChanges();
    SDL_GetRendererOutputSize(renderer_, &into.size.x, &into.size.y);
}

// Treats everything recorded so far as the part that may be frozen; only the first call in a frame
// counts. With an unchanged lower part, the first frame stores it in previous_ and draws it whole,
// the second asks Flush to capture it, and from the third on the captured texture replaces its
// commands. A change starts this over.
void GeometryBatch::FreezeBelow() {
    if (frozeThisFrame_) return;
    frozeThisFrame_ = true;
    Command marker;
    marker.kind = Kind::Frozen;
    // Once the commands below are dropped, nothing else records the clip and viewport they ended
    // with; CopyFrozen restores them from here.
    marker.clip = clip_;
    marker.viewport = viewport_;
    // Part of the frame is on screen already (or nothing can be drawn into a
    // texture): this frame is drawn whole.
    if (flushedThisFrame_ || SDL_RenderTargetSupported(renderer_) == SDL_FALSE) {
        frozenValid_ = false;
        commands_.push_back(marker);
        return;
    }
    Snapshot(current_);
    if (!(current_ == previous_)) {
        frozenValid_ = false;
        // Swapping hands over the new recording without copying it and leaves the old buffers for
        // the next Snapshot.
        std::swap(previous_, current_);
    } else if (frozenValid_) {
        // The copy stands for all of it.
        commands_.clear();
        draws_.clear();
        vertices_.clear();
        indices_.clear();
        marker.frozen = Frozen::Copy;
        // The dropped draws were counted when recorded, so the totals are replaced by one full
        // copy: 2,592,000 pixels at 1080 x 2400, none of them blended.
        stats_.pixels = double(current_.size.x) * current_.size.y;
        stats_.blendedPixels = 0;
    } else {
        marker.frozen = Frozen::Capture;
    }
    commands_.push_back(marker);
}

// Must be asked before Flush, which empties the recording. Lower draws replaced by a frozen copy
// are stood for by the marker, whose state is part of the comparison. A frame that differs becomes
// the one the next is compared with.
bool GeometryBatch::RepeatsShownFrame() {
    if (flushedThisFrame_) {
        // Part of this frame has already left the recording, so it can neither be compared nor
        // serve as the frame to compare with.
        shownValid_ = false;
        return false;
    }
    Snapshot(frame_);
    if (shownValid_ && frame_ == shown_) return true;
    std::swap(shown_, frame_);
    shownValid_ = true;
    return false;
}

// Drops the waiting commands without drawing them. Unlike Flush it leaves flushedThisFrame_ alone,
// and clip_ and viewport_ keep their latest recorded values.
void GeometryBatch::Discard() {
    commands_.clear();
    draws_.clear();
    vertices_.clear();
    indices_.clear();
}

// Sets the renderer and the applied copies together, as Hand and HandBackdrop rely on those copies
// to know the renderer's state.
void GeometryBatch::Apply(const std::optional<SDL_Rect>& viewport, const std::optional<SDL_Rect>& clip) {
    appliedViewport_ = viewport;
    appliedClip_ = clip;
    SDL_RenderSetViewport(renderer_, viewport ? &*viewport : nullptr);
    SDL_RenderSetClipRect(renderer_, clip ? &*clip : nullptr);
}

// Draws the commands before end into a texture that is kept between frames and remade only when
// the output size changes. False means the texture must not be used, either because it could not
// be made or targeted or because SDL refused a draw.
bool GeometryBatch::DrawInto(SDL_Texture*& texture, SDL_Point& madeSize, SDL_Point size, std::size_t end) {
    if (texture != nullptr && (madeSize.x != size.x || madeSize.y != size.y)) {
        SDL_DestroyTexture(texture);
        texture = nullptr;
    }
    if (texture == nullptr) {
        texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.x, size.y);
        if (texture == nullptr) return false;
        madeSize = size;
        // The texture is copied at its own size, so no filtering is wanted.
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    }
    if (SDL_SetRenderTarget(renderer_, texture) != 0) return false;
    // The texture starts out as the screen did: switching targets reset both.
    Apply(frameViewport_, frameClip_);
    const bool drawn = Hand(0, end);
    SDL_SetRenderTarget(renderer_, nullptr);
    Apply(frameViewport_, frameClip_);  // the screen again as the frame found it
    return drawn;
}

bool GeometryBatch::Capture(std::size_t end) {
    // After a failure frozenValid_ stays false, so the next frame with the same lower part tries
    // again.
    frozenValid_ = DrawInto(frozen_, frozenSize_, current_.size, end);
    return frozenValid_;
}

void GeometryBatch::CopyFrozen(const Command& marker) {
    // SDL places a copy without a target rectangle in the viewport and cuts it at the clip, so
    // both are lifted to cover the whole output.
    Apply(std::nullopt, std::nullopt);
    // The copy replaces what is there; blending would mix it with the old picture.
    SDL_SetTextureBlendMode(frozen_, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, frozen_, nullptr, nullptr);
    ++stats_.drawCalls;
    Apply(marker.viewport, marker.clip);
}

double GeometryBatch::PixelsOf(const Command& call) const {
    double pixels = 0;
    for (int at = call.firstDraw; at >= 0; at = draws_[std::size_t(at)].next) pixels += draws_[std::size_t(at)].pixels;
    return pixels;
}

// Looks only at the frame's first call that draws and returns the index just past it, or nothing
// if that call is too small. At 1080 x 2400 it must cover at least 1,296,000 pixels, half the
// output. Clears, clips and viewports before it are skipped here but belong to the range.
std::optional<std::size_t> GeometryBatch::BackdropEnd() const {
    if (flushedThisFrame_) return std::nullopt;  // the frame's start is on screen already
    for (std::size_t i = 0; i < commands_.size(); ++i) {
        const Command& command = commands_[i];
        if (command.kind == Kind::Frozen) return std::nullopt;
        if (command.kind != Kind::Draw || command.firstDraw < 0) continue;
        // Worth a copy of the whole target only when it covers most of it.
        const double pixels = PixelsOf(command);
        int width = 0, height = 0;
        SDL_GetRendererOutputSize(renderer_, &width, &height);
        if (pixels < 0.5 * double(width) * double(height)) return std::nullopt;
        return i + 1;
    }
    return std::nullopt;
}

// Gathers the vertices and indices of the one call by following its list, so changes in other
// calls' shapes do not make the backdrop differ.
void GeometryBatch::SnapshotBackdrop(std::size_t end, Backdrop& into) const {
    into.commands.assign(commands_.begin(), commands_.begin() + std::ptrdiff_t(end));
    into.vertices.clear();
    into.indices.clear();
    const Command& call = commands_[end - 1];
    for (int at = call.firstDraw; at >= 0; at = draws_[std::size_t(at)].next) {
        const Draw& draw = draws_[std::size_t(at)];
        const auto vertices = vertices_.begin() + draw.firstVertex;
        into.vertices.insert(into.vertices.end(), vertices, vertices + draw.vertexCount);
        const auto indices = indices_.begin() + std::ptrdiff_t(draw.firstIndex);
        into.indices.insert(into.indices.end(), indices, indices + std::ptrdiff_t(draw.indexCount));
    }
    into.clip = frameClip_;
    into.viewport = frameViewport_;
    // Only this call's texture is asked about, unlike in Snapshot, so a change noted for another
    // texture need not cost the kept backdrop.
    into.textureChanges = TextureChangesOf(call.texture);
    SDL_GetRendererOutputSize(renderer_, &into.size.x, &into.size.y);
}

// Returns how many commands it has dealt with; 0 means it handed none to the screen and Flush must
// start from the beginning. A new backdrop is only remembered the first time, drawn into the
// texture when it repeats, and just copied after that.
std::size_t GeometryBatch::HandBackdrop(bool& accepted) {
    const std::optional<std::size_t> end = BackdropEnd();
    if (!end || SDL_RenderTargetSupported(renderer_) == SDL_FALSE) return 0;
    SnapshotBackdrop(*end, backdrop_);
    if (!(backdrop_ == lastBackdrop_)) {
        backdropValid_ = false;
        std::swap(lastBackdrop_, backdrop_);
        return 0;
    }
    const bool drawnNow = !backdropValid_;
    if (drawnNow) backdropValid_ = DrawInto(backdropTexture_, backdropSize_, backdrop_.size, *end);
    if (!backdropValid_) return 0;
    // What comes before the call (viewport, clip, clear) is handed as it is,
    // and only the part of the texture the call could reach is copied.
    accepted &= Hand(0, *end - 1);
    const SDL_Rect within = appliedViewport_.value_or(SDL_Rect{0, 0, backdrop_.size.x, backdrop_.size.y});
    SDL_Rect reach = within;
    if (appliedClip_) {
        // SDL's clip is relative to the viewport, while the copy below works on the whole output.
        // A viewport at x = 100 with a clip at x = 20 gives 120.
        const SDL_Rect clip{within.x + appliedClip_->x, within.y + appliedClip_->y, appliedClip_->w, appliedClip_->h};
        if (SDL_IntersectRect(&within, &clip, &reach) == SDL_FALSE) reach = {};
    }
    // Kept so that the commands after the backdrop find the state that the ones before it set.
    const std::optional<SDL_Rect> viewport = appliedViewport_, clip = appliedClip_;
    Apply(std::nullopt, std::nullopt);
    SDL_SetTextureBlendMode(backdropTexture_, SDL_BLENDMODE_NONE);
    if (reach.w > 0 && reach.h > 0) accepted &= SDL_RenderCopy(renderer_, backdropTexture_, &reach, &reach) == 0;
    ++stats_.drawCalls;
    Apply(viewport, clip);
    // Unless drawn into the texture just now, the copy stands for the call.
    stats_.pixels += double(reach.w) * reach.h;
    // For a call covering 1080 x 2400 once, the frame that fills the texture counts 2,592,000
    // pixels twice, for the draw and the copy. Later frames subtract the draw and count only the
    // copy.
    if (!drawnNow) {
        const Command& call = commands_[*end - 1];
        const double pixels = PixelsOf(call);
        stats_.pixels -= pixels;
        if (call.blend != SDL_BLENDMODE_NONE) stats_.blendedPixels -= pixels;
    }
    return *end;
}

// Sends everything waiting to the renderer and empties the recording. A wanted capture comes
// first, because it redirects drawing into a texture. The result is false if SDL refused a draw on
// the way to the screen.
bool GeometryBatch::Flush() {
    // A call gathers at most the frame's draws: room for them all, so a call
    // merging more draws than any before does not ask the heap mid-frame.
    if (callVertices_.capacity() < vertices_.capacity()) callVertices_.reserve(vertices_.capacity());
    if (callIndices_.capacity() < indices_.capacity()) callIndices_.reserve(indices_.capacity());
    std::size_t first = 0;
    for (std::size_t i = 0; i < commands_.size(); ++i) {
        Command& marker = commands_[i];
        if (marker.kind != Kind::Frozen || marker.frozen != Frozen::Capture) continue;
        // On success the commands before the marker are in the texture, so drawing starts at the
        // marker, which now copies them. On failure the marker does nothing and the whole list is
        // drawn.
        if (Capture(i)) {
            marker.frozen = Frozen::Copy;
            first = i;
        } else {
            marker.frozen = Frozen::Nothing;
        }
        break;
    }
    bool accepted = true;
    // Skipped after a capture, when the first call is already part of the frozen texture.
    if (first == 0) first = HandBackdrop(accepted);
    accepted &= Hand(first, commands_.size());
    // The copies grow when the recording does, not in a later frame that first needs one.
    for (Recorded* copy : {&previous_, &current_, &shown_, &frame_}) KeepRoomFor(*copy);
    commands_.clear();
    draws_.clear();
    vertices_.clear();
    indices_.clear();
    // From here on the recording no longer holds the whole frame, so FreezeBelow, BackdropEnd and
    // RepeatsShownFrame stop reusing pictures until TakeStats starts the next one.
    flushedThisFrame_ = true;
    return accepted;
}

// Carries out the commands from first up to, but not including, end on the current render target,
// which may be the screen or a kept texture. A refused draw makes the result false but does not
// stop the rest.
bool GeometryBatch::Hand(std::size_t first, std::size_t end) {
    bool accepted = true;
    for (std::size_t i = first; i < end; ++i) {
        const Command& command = commands_[i];
        switch (command.kind) {
            case Kind::Frozen:
                if (command.frozen == Frozen::Copy) CopyFrozen(command);
                break;
            case Kind::Clear:
                SDL_SetRenderDrawColor(renderer_, command.color.r, command.color.g, command.color.b, command.color.a);
                // A clear ignores the clip; within a viewport it fills only the viewport.
                if (!appliedViewport_) {
                    // SDL_RenderClear fills the whole target whatever the viewport, so it serves
                    // only when none is set.
                    SDL_RenderClear(renderer_);
                    break;
                }
                SDL_RenderSetClipRect(renderer_, nullptr);
                // Without blending the fill overwrites colour and alpha, as a clear does.
                SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
                SDL_RenderFillRect(renderer_, nullptr);
                SDL_RenderSetClipRect(renderer_, appliedClip_ ? &*appliedClip_ : nullptr);
                break;
            case Kind::Clip:
                appliedClip_ = command.clip;
                SDL_RenderSetClipRect(renderer_, appliedClip_ ? &*appliedClip_ : nullptr);
                break;
            case Kind::Viewport:
                appliedViewport_ = command.clip;
                SDL_RenderSetViewport(renderer_, appliedViewport_ ? &*appliedViewport_ : nullptr);
                break;
            case Kind::Draw: {
                if (command.firstDraw < 0) break;
                // The call's draws, end to end, each draw's indices moved to where its vertices now start.
                callVertices_.clear();
                callIndices_.clear();
                for (int at = command.firstDraw; at >= 0; at = draws_[std::size_t(at)].next) {
                    const Draw& draw = draws_[std::size_t(at)];
                    // With two four-corner draws, the second one's indices 0 1 2 become 4 5 6.
                    const int base = int(callVertices_.size());
                    const auto vertices = vertices_.begin() + draw.firstVertex;
                    callVertices_.insert(callVertices_.end(), vertices, vertices + draw.vertexCount);
                    for (std::size_t k = 0; k < draw.indexCount; ++k) {
                        callIndices_.push_back(base + indices_[draw.firstIndex + k]);
                    }
                }
                // SDL takes the blend mode from the texture, or from the renderer when there is
                // none. It is set for each call, since calls with the same texture may differ in
                // it.
                if (command.texture != nullptr) {
                    SDL_SetTextureBlendMode(command.texture, command.blend);
                } else {
                    SDL_SetRenderDrawBlendMode(renderer_, command.blend);
                }
                accepted &= SDL_RenderGeometry(renderer_, command.texture, callVertices_.data(),
                                               int(callVertices_.size()), callIndices_.data(),
                                               int(callIndices_.size())) == 0;
                ++stats_.drawCalls;
                break;
            }
        }
    }
    return accepted;
}

// Marks the border between frames. Areas are counted when draws are recorded but calls only when
// they are handed over, so taking the numbers before Flush would miss the frame's calls.
DrawStats GeometryBatch::TakeStats() {
    DrawStats taken = stats_;
    stats_ = {};
    // A new frame starts where this one left the renderer.
    frameClip_ = clip_;
    frameViewport_ = viewport_;
    flushedThisFrame_ = false;
    frozeThisFrame_ = false;
    return taken;
}

}  // namespace volley::platform

/*
 * Draws are only recorded here, as commands that point into shared vertex and index arrays, and
 * Flush later replays them to SDL in the order they came. Both add methods get their command from
 * DrawFor, append their geometry, then have Count add the clipped triangle area to the statistics.
 * Indices are relative to the first vertex of their command, so that vertex must stay fixed while
 * the command grows. Recorded commands hold bare texture pointers, so a texture has to live until
 * the Flush that draws it.
 */
#include "platform/render/geometry_batch.h"

#include <array>
#include <cmath>

namespace volley::platform {
namespace {

// Far more than a frame needs.
constexpr std::size_t kMostWaitingVertices = 1 << 18;

// The area of a triangle's part inside the clip (or all of it without one):
// the pixels the rasteriser really fills.
double CoveredArea(const SDL_FPoint& a, const SDL_FPoint& b, const SDL_FPoint& c, const std::optional<SDL_Rect>& clip) {
    std::array<SDL_FPoint, 9> polygon{a, b, c}, next{};
    std::size_t count = 3;
    if (clip) {
        // One pass per side: x >= left, x <= right, y >= top, y <= bottom.
        const std::array<float, 4> limits{float(clip->x), float(clip->x + clip->w), float(clip->y),
                                          float(clip->y + clip->h)};
        // Each pass cuts the polygon left by the pass before; a triangle wholly outside one side
        // drops to zero corners, which ends the loop and gives area 0.
        for (std::size_t side = 0; side < 4 && count > 0; ++side) {
            auto outside = [&](const SDL_FPoint& p) {
                const float value = side < 2 ? p.x : p.y;
                // Signed distance past the side: negative is inside, positive outside, for lower
                // and upper limits alike.
                return side % 2 == 0 ? limits[side] - value : value - limits[side];
            };
            std::size_t kept = 0;
            for (std::size_t i = 0; i < count; ++i) {
                const SDL_FPoint p = polygon[i], q = polygon[(i + 1) % count];
                const float dp = outside(p), dq = outside(q);
                if (dp <= 0) next[kept++] = p;
                if ((dp < 0) != (dq < 0) && dp != dq) {
                    // The distances have different signs, so t is where the edge meets the side:
                    // dp = -3 and dq = 1 give t = 0.75, three quarters of the way to q.
                    const float t = dp / (dp - dq);
                    next[kept++] = {p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t};
                }
            }
            polygon = next;
            count = kept;
        }
    }
    double twice = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const SDL_FPoint p = polygon[i], q = polygon[(i + 1) % count];
        twice += double(p.x) * q.y - double(q.x) * p.y;
    }
    // The shoelace sum is negative for one winding direction, hence the absolute value.
    return std::abs(twice) * 0.5;
}

}  // namespace

GeometryBatch::Command& GeometryBatch::DrawFor(SDL_Texture* texture, SDL_BlendMode blend) {
    // Frames drawn without being presented (a warm-up) would pile up.
    if (vertices_.size() > kMostWaitingVertices) Flush();
    // A Clear or Clip at the back also forces a new command, since joining an earlier draw would
    // move these triangles ahead of it.
    if (commands_.empty() || commands_.back().kind != Kind::Draw || commands_.back().texture != texture ||
        commands_.back().blend != blend) {
        Command command;
        command.texture = texture;
        command.blend = blend;
        command.firstVertex = int(vertices_.size());
        command.firstIndex = indices_.size();
        commands_.push_back(command);
    }
    return commands_.back();
}

void GeometryBatch::Count(std::size_t firstIndex, int firstVertex, SDL_BlendMode blend) {
    double area = 0;
    for (std::size_t i = firstIndex; i + 2 < indices_.size(); i += 3) {
        // The indices are relative to their command, so its first vertex is added back to find the
        // corner.
        auto at = [&](std::size_t k) { return vertices_[std::size_t(firstVertex + indices_[k])].position; };
        area += CoveredArea(at(i), at(i + 1), at(i + 2), clip_);
    }
    // Triangles that overlap are counted in full each time, as the area measures fill work and not
    // the screen covered.
    stats_.pixels += area;
    if (blend != SDL_BLENDMODE_NONE) stats_.blendedPixels += area;
}

void GeometryBatch::AddFan(SDL_Texture* texture, SDL_BlendMode blend, std::span<const SDL_Vertex> polygon) {
    if (polygon.size() < 3) return;
    Command& command = DrawFor(texture, blend);
    // With the command starting at vertex 10 and 14 vertices stored, first is 4, which is this
    // polygon's offset inside the command.
    const int first = int(vertices_.size()) - command.firstVertex;
    const std::size_t firstIndex = indices_.size();
    vertices_.insert(vertices_.end(), polygon.begin(), polygon.end());
    // Four corners give the triangles (0, 1, 2) and (0, 2, 3); n corners give n - 2.
    for (int i = 1; i + 1 < int(polygon.size()); ++i) {
        indices_.push_back(first);
        indices_.push_back(first + i);
        indices_.push_back(first + i + 1);
    }
    command.vertexCount = int(vertices_.size()) - command.firstVertex;
    command.indexCount = indices_.size() - command.firstIndex;
    Count(firstIndex, command.firstVertex, blend);
}

void GeometryBatch::Add(SDL_Texture* texture, SDL_BlendMode blend, std::span<const SDL_Vertex> vertices,
                        std::span<const int> indices) {
    Command& command = DrawFor(texture, blend);
    const int first = int(vertices_.size()) - command.firstVertex;
    const std::size_t firstIndex = indices_.size();
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    // The caller numbers its vertices from 0, so each index is shifted past those already in the
    // command.
    for (int index : indices) indices_.push_back(first + index);
    command.vertexCount = int(vertices_.size()) - command.firstVertex;
    command.indexCount = indices_.size() - command.firstIndex;
    Count(firstIndex, command.firstVertex, blend);
}

void GeometryBatch::Clear(SDL_Color color) {
    Command command;
    command.kind = Kind::Clear;
    command.color = color;
    commands_.push_back(command);
}

void GeometryBatch::SetClip(const SDL_Rect* area) {
    // The rectangle is copied. Count needs it now, while the renderer gets it only when the
    // command is replayed.
    clip_ = area ? std::optional<SDL_Rect>(*area) : std::nullopt;
    Command command;
    command.kind = Kind::Clip;
    command.clip = clip_;
    commands_.push_back(command);
}

bool GeometryBatch::Flush() {
    bool accepted = true;
    for (const Command& command : commands_) {
        switch (command.kind) {
            case Kind::Clear:
                SDL_SetRenderDrawColor(renderer_, command.color.r, command.color.g, command.color.b, command.color.a);
                SDL_RenderClear(renderer_);
                break;
            case Kind::Clip:
                SDL_RenderSetClipRect(renderer_, command.clip ? &*command.clip : nullptr);
                break;
            case Kind::Draw:
                // Add with no indices can leave such a command behind.
                if (command.indexCount == 0) break;
                if (command.texture != nullptr) {
                    SDL_SetTextureBlendMode(command.texture, command.blend);
                } else {
                    SDL_SetRenderDrawBlendMode(renderer_, command.blend);
                }
                // A refused draw makes the result false but does not stop the later commands, and
                // it still counts as a draw call.
                accepted &= SDL_RenderGeometry(renderer_, command.texture, vertices_.data() + command.firstVertex,
                                               command.vertexCount, indices_.data() + command.firstIndex,
                                               int(command.indexCount)) == 0;
                ++stats_.drawCalls;
                break;
        }
    }
    commands_.clear();
    vertices_.clear();
    indices_.clear();
    return accepted;
}

DrawStats GeometryBatch::TakeStats() {
    // Pixels are counted while recording but draw calls only in Flush, so taken before a Flush the
    // two describe different draws.
    DrawStats taken = stats_;
    stats_ = {};
    return taken;
}

}  // namespace volley::platform

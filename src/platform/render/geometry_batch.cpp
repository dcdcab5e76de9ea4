#include "platform/render/geometry_batch.h"

#include <array>
#include <cmath>

namespace volley::platform {
namespace {

// The area of a triangle's part inside the clip (or all of it without one):
// the pixels the rasteriser really fills.
double CoveredArea(const SDL_FPoint& a, const SDL_FPoint& b, const SDL_FPoint& c, const std::optional<SDL_Rect>& clip) {
    std::array<SDL_FPoint, 9> polygon{a, b, c}, next{};
    std::size_t count = 3;
    if (clip) {
        // One pass per side: x >= left, x <= right, y >= top, y <= bottom.
        const std::array<float, 4> limits{float(clip->x), float(clip->x + clip->w), float(clip->y),
                                          float(clip->y + clip->h)};
        for (std::size_t side = 0; side < 4 && count > 0; ++side) {
            auto outside = [&](const SDL_FPoint& p) {
                const float value = side < 2 ? p.x : p.y;
                return side % 2 == 0 ? limits[side] - value : value - limits[side];
            };
            std::size_t kept = 0;
            for (std::size_t i = 0; i < count; ++i) {
                const SDL_FPoint p = polygon[i], q = polygon[(i + 1) % count];
                const float dp = outside(p), dq = outside(q);
                if (dp <= 0) next[kept++] = p;
                if ((dp < 0) != (dq < 0) && dp != dq) {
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
    return std::abs(twice) * 0.5;
}

}  // namespace

bool GeometryBatch::Accept(SDL_Texture* texture, SDL_BlendMode blend) {
    bool accepted = true;
    if (!indices_.empty() && (texture != texture_ || blend != blend_)) accepted = Flush();
    texture_ = texture;
    blend_ = blend;
    return accepted;
}

void GeometryBatch::Count(std::span<const SDL_Vertex> vertices, std::span<const int> indices, SDL_BlendMode blend) {
    double area = 0;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        area += CoveredArea(vertices[std::size_t(indices[i])].position, vertices[std::size_t(indices[i + 1])].position,
                            vertices[std::size_t(indices[i + 2])].position, clip_);
    }
    stats_.pixels += area;
    if (blend != SDL_BLENDMODE_NONE) stats_.blendedPixels += area;
}

bool GeometryBatch::AddFan(SDL_Texture* texture, SDL_BlendMode blend, std::span<const SDL_Vertex> polygon) {
    if (polygon.size() < 3) return true;
    const bool accepted = Accept(texture, blend);
    const int first = int(vertices_.size());
    const std::size_t firstIndex = indices_.size();
    vertices_.insert(vertices_.end(), polygon.begin(), polygon.end());
    for (int i = 1; i + 1 < int(polygon.size()); ++i) {
        indices_.push_back(first);
        indices_.push_back(first + i);
        indices_.push_back(first + i + 1);
    }
    Count(vertices_, std::span<const int>(indices_).subspan(firstIndex), blend);
    return accepted;
}

bool GeometryBatch::Add(SDL_Texture* texture, SDL_BlendMode blend, std::span<const SDL_Vertex> vertices,
                        std::span<const int> indices) {
    const bool accepted = Accept(texture, blend);
    const int first = int(vertices_.size());
    const std::size_t firstIndex = indices_.size();
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    for (int index : indices) indices_.push_back(first + index);
    Count(vertices_, std::span<const int>(indices_).subspan(firstIndex), blend);
    return accepted;
}

bool GeometryBatch::Flush() {
    if (indices_.empty()) return true;
    int result = 0;
    if (texture_ != nullptr) {
        SDL_SetTextureBlendMode(texture_, blend_);
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, blend_);
    }
    result = SDL_RenderGeometry(renderer_, texture_, vertices_.data(), int(vertices_.size()), indices_.data(),
                                int(indices_.size()));
    ++stats_.drawCalls;
    vertices_.clear();
    indices_.clear();
    return result == 0;
}

void GeometryBatch::SetClip(const SDL_Rect* area) {
    Flush();
    SDL_RenderSetClipRect(renderer_, area);
    clip_ = area ? std::optional<SDL_Rect>(*area) : std::nullopt;
}

DrawStats GeometryBatch::TakeStats() {
    DrawStats taken = stats_;
    stats_ = {};
    return taken;
}

}  // namespace volley::platform

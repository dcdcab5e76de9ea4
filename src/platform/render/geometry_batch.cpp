#include "platform/render/geometry_batch.h"

#include <cmath>

namespace volley::platform {
namespace {

double TriangleArea(const SDL_FPoint& a, const SDL_FPoint& b, const SDL_FPoint& c) {
    return std::abs(double(b.x - a.x) * double(c.y - a.y) - double(c.x - a.x) * double(b.y - a.y)) * 0.5;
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
        area += TriangleArea(vertices[std::size_t(indices[i])].position, vertices[std::size_t(indices[i + 1])].position,
                             vertices[std::size_t(indices[i + 2])].position);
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

DrawStats GeometryBatch::TakeStats() {
    DrawStats taken = stats_;
    stats_ = {};
    return taken;
}

}  // namespace volley::platform

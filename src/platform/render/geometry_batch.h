#pragma once

#include <SDL.h>

#include <optional>
#include <span>
#include <vector>

#include "platform/render/draw_stats.h"

namespace volley::platform {

// Triangles waiting to be drawn with one texture (or none) and one blend
// mode. Consecutive draws that share both go to the renderer as one call;
// the order of everything drawn is kept. Storage is kept between frames, so
// a steady frame allocates nothing.
class GeometryBatch {
public:
    explicit GeometryBatch(SDL_Renderer* renderer) : renderer_(renderer) {}

    // Appends a convex polygon (a fan from its first vertex), flushing first
    // when its texture or blend mode differs from what waits. Returns false
    // when a flush found the renderer refusing the draw.
    bool AddFan(SDL_Texture* texture, SDL_BlendMode blend, std::span<const SDL_Vertex> polygon);
    // Appends indexed triangles the same way.
    bool Add(SDL_Texture* texture, SDL_BlendMode blend, std::span<const SDL_Vertex> vertices,
             std::span<const int> indices);
    // Hands what waits to the renderer; false if it refused.
    bool Flush();
    // Flushes, then lets later draws land only inside area (none: anywhere).
    void SetClip(const SDL_Rect* area);

    // Counts of the frame so far, and starting a new frame's count.
    const DrawStats& Stats() const { return stats_; }
    DrawStats TakeStats();

private:
    bool Accept(SDL_Texture* texture, SDL_BlendMode blend);
    void Count(std::span<const SDL_Vertex> vertices, std::span<const int> indices, SDL_BlendMode blend);

    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
    SDL_BlendMode blend_ = SDL_BLENDMODE_NONE;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::optional<SDL_Rect> clip_;
    DrawStats stats_;
};

}  // namespace volley::platform

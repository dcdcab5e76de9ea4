#pragma once

#include <SDL.h>

#include <optional>
#include <span>
#include <vector>

#include "platform/render/draw_stats.h"

namespace volley::platform {

// A frame's drawing, recorded and handed to the renderer in one go when the
// frame is presented (or read back, or a texture in it is about to go).
// Consecutive draws with one texture (or none) and one blend mode become one
// call; the order of everything drawn is kept. Nothing reaches the renderer
// while the frame is being drawn, so a texture updated mid-frame (a label's
// new text) never makes a software rasteriser stop and finish the drawing
// so far. Storage is kept between frames: a steady frame allocates nothing.
class GeometryBatch {
public:
    explicit GeometryBatch(SDL_Renderer* renderer) : renderer_(renderer) {}

    // Appends a convex polygon (a fan from its first vertex).
    void AddFan(SDL_Texture* texture, SDL_BlendMode blend, std::span<const SDL_Vertex> polygon);
    // Appends indexed triangles.
    void Add(SDL_Texture* texture, SDL_BlendMode blend, std::span<const SDL_Vertex> vertices,
             std::span<const int> indices);
    // Fills the whole target (whatever the clip) with color.
    void Clear(SDL_Color color);
    // Later draws land only inside area (none: anywhere).
    void SetClip(const SDL_Rect* area);
    // Hands everything recorded to the renderer; false if it refused a draw.
    bool Flush();

    // Counts of the frame so far, and starting a new frame's count.
    const DrawStats& Stats() const { return stats_; }
    DrawStats TakeStats();

private:
    enum class Kind { Draw, Clear, Clip };
    struct Command {
        Kind kind = Kind::Draw;
        SDL_Texture* texture = nullptr;
        SDL_BlendMode blend = SDL_BLENDMODE_NONE;
        int firstVertex = 0, vertexCount = 0;
        std::size_t firstIndex = 0, indexCount = 0;
        SDL_Color color{};
        std::optional<SDL_Rect> clip;
    };

    // The draw command new triangles join, started anew when the texture or blend differ.
    Command& DrawFor(SDL_Texture* texture, SDL_BlendMode blend);
    void Count(std::size_t firstIndex, int firstVertex, SDL_BlendMode blend);

    SDL_Renderer* renderer_;
    std::vector<Command> commands_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;  // from the first vertex of their command
    std::optional<SDL_Rect> clip_;
    DrawStats stats_;
};

}  // namespace volley::platform

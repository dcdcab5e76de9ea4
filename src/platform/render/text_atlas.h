#pragma once

#include <SDL.h>

#include <optional>
#include <vector>

namespace volley::platform {

// One big texture that holds the rendered text of many labels, so labels
// drawn one after another go to the renderer as one call instead of one
// call (and one texture switch) each. Room is kept in shelves of a few
// heights; a label that changes gives its cell back for the next text of
// that height. When it is full, callers keep a texture of their own.
class TextAtlas {
public:
    static constexpr int kSize = 2048;

    struct Cell {
        int x = 0, y = 0;
        int width = 0, height = 0;          // the text's own pixels
        int cellWidth = 0, cellHeight = 0;  // the room it holds
    };

    explicit TextAtlas(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TextAtlas();
    TextAtlas(const TextAtlas&) = delete;
    TextAtlas& operator=(const TextAtlas&) = delete;

    // Made on first use; null if SDL refuses (callers then keep their own).
    SDL_Texture* Texture();
    // Room for a width x height image, or nothing when none is left.
    std::optional<Cell> Place(int width, int height);
    // The cell is reused only after this frame: a draw recorded earlier in
    // the frame may still show what it holds.
    void Free(const Cell& cell);
    // Called once a frame is presented.
    void EndFrame();

private:
    struct Shelf {
        int y = 0, height = 0, used = 0;
        std::vector<Cell> spare;  // cells given back, reused by texts no wider
    };

    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
    bool refused_ = false;
    std::vector<Shelf> shelves_;
    std::vector<Cell> freedThisFrame_;
    int nextShelfY_ = 0;
};

}  // namespace volley::platform

#pragma once

#include <SDL.h>

#include <cstddef>
#include <optional>
#include <vector>

#include "platform/render/detail/shelf_packer.h"

namespace volley::platform {

// Big textures (pages) that hold the rendered text of many labels, so labels
// drawn one after another go to the renderer as one call instead of one
// call (and one texture switch) each. Room is kept in shelves of a few
// heights; a label that changes gives its cell back for the next text of
// that height. A page's side follows the output's size, since text is drawn
// in proportion to the screen: a page is cleared when it is made, and a small
// screen's first frame need not clear room for a large one's text. A page is
// added when the others are full; when all are, callers keep a texture of
// their own.
class TextAtlas {
public:
    static constexpr int kSmallestSide = 512;
    static constexpr int kLargestSide = 2048;
    static constexpr int kMostPages = 4;

    struct Cell {
        int x = 0, y = 0;
        int width = 0, height = 0;          // the text's own pixels
        int cellWidth = 0, cellHeight = 0;  // the room it holds
        int page = 0;
    };

    // The side of a page for an output of this size: the smallest power of
    // two that holds the output's longer side, within the limits above.
    static int SideFor(int outputWidth, int outputHeight);

    explicit TextAtlas(SDL_Renderer* renderer);
    ~TextAtlas();
    TextAtlas(const TextAtlas&) = delete;
    TextAtlas& operator=(const TextAtlas&) = delete;

    int Side() const { return side_; }
    // A page's texture, made on first use; null if SDL refuses (callers then
    // keep their own) or there is no such page. The first page is always there.
    SDL_Texture* Texture(int page);
    // Room for a width x height image, or nothing when none is left.
    std::optional<Cell> Place(int width, int height);
    // Copies the ink rectangle of an ARGB8888 image into a cell two pixels
    // larger each way, inside a ring of clear pixels: a label drawn scaled
    // blends its edges with nothing, not with whatever is beside it. The ink
    // lands at the cell's corner plus one.
    bool Upload(const Cell& cell, const SDL_Surface& image, const SDL_Rect& ink);
    // The cell is reused only after this frame: a draw recorded earlier in
    // the frame may still show what it holds.
    void Free(const Cell& cell);
    // Called once a frame is presented.
    void EndFrame();

private:
    void OpenPage();

    SDL_Renderer* renderer_;
    int side_;
    bool refused_ = false;
    ShelfPacker packer_;
    std::vector<SDL_Texture*> textures_;  // one a page, made on first use
    std::vector<Cell> freedThisFrame_;    // never more than the packer has cut
    std::vector<Uint32> ringed_;  // the image being uploaded, with its ring; kept for the next
};

}  // namespace volley::platform

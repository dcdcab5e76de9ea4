#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace volley::platform {

// Places width x height cells on square pages cut into shelves: each shelf
// is a row of cells of one height, a new shelf opens below the last, and the
// owner opens a new page when no page has room. With reuse on, a cell given
// back is kept on its shelf for the next cell no wider, and once the pages are
// warm neither placing nor giving back asks the heap.
class ShelfPacker {
public:
    struct Options {
        int side = 0;        // of every page
        int heightStep = 1;  // shelf heights are rounded up to a multiple of this
        // A cell goes on a shelf of exactly its rounded height, or else on the
        // lowest shelf that holds it.
        bool exactHeights = false;
        // Only the page opened last is searched (earlier ones are left full).
        bool newestPageOnly = false;
        bool reuse = false;  // cells given back are placed again
    };

    struct Cell {
        int x = 0, y = 0;
        int width = 0, height = 0;  // the room held: the shelf's height, and a reused cell's own width
        int page = 0;
    };

    explicit ShelfPacker(Options options) : options_(options) {}

    // A new empty page, searched by every later Place.
    void OpenPage();
    std::size_t PageCount() const { return pages_.size(); }
    // Room for a width x height cell on the pages open, or nothing.
    std::optional<Cell> Place(int width, int height);
    // The cell can be placed again (with reuse on; otherwise ignored).
    void GiveBack(const Cell& cell);
    // Cells cut from every shelf so far: the most that can be given back.
    std::size_t CellsCut() const { return cellsCut_; }

private:
    struct Shelf {
        int y = 0, height = 0, used = 0;
        std::vector<Cell> spare;  // cells given back, reused by cells no wider
        std::size_t cells = 0;    // cut from it so far: spare never holds more
    };
    struct Page {
        std::vector<Shelf> shelves;
        int nextShelfY = 0;
    };

    std::optional<Cell> PlaceOn(Page& page, int pageIndex, int width, int height);
    bool Takes(const Shelf& shelf, int width, int height) const;
    Cell Cut(Shelf& shelf, int pageIndex, int width);

    Options options_;
    std::vector<Page> pages_;
    std::size_t cellsCut_ = 0;
};

}  // namespace volley::platform

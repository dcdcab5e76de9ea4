#include "platform/render/detail/shelf_packer.h"

#include <algorithm>

namespace volley::platform {
namespace {

// Room a shelf's spare list first keeps for cells given back.
constexpr std::size_t kFirstSpares = 64;

// The narrowest spare cell at least width wide.
auto NarrowestSpare(std::vector<ShelfPacker::Cell>& spare, int width) {
    auto best = spare.end();
    for (auto it = spare.begin(); it != spare.end(); ++it) {
        if (it->width >= width && (best == spare.end() || it->width < best->width)) best = it;
    }
    return best;
}

}  // namespace

void ShelfPacker::OpenPage() { pages_.emplace_back(); }

std::optional<ShelfPacker::Cell> ShelfPacker::Place(int width, int height) {
    if (width <= 0 || height <= 0 || width > options_.side || height > options_.side || pages_.empty()) {
        return std::nullopt;
    }
    const std::size_t first = options_.newestPageOnly ? pages_.size() - 1 : 0;
    for (std::size_t i = first; i < pages_.size(); ++i) {
        if (std::optional<Cell> cell = PlaceOn(pages_[i], int(i), width, height)) return cell;
    }
    return std::nullopt;
}

bool ShelfPacker::Takes(const Shelf& shelf, int width, int height) const {
    if (options_.exactHeights ? shelf.height != height : shelf.height < height) return false;
    if (shelf.used + width <= options_.side) return true;
    return std::any_of(shelf.spare.begin(), shelf.spare.end(), [&](const Cell& c) { return c.width >= width; });
}

std::optional<ShelfPacker::Cell> ShelfPacker::PlaceOn(Page& page, int pageIndex, int width, int height) {
    const int shelfHeight = (height + options_.heightStep - 1) / options_.heightStep * options_.heightStep;
    // The lowest shelf that takes it, the first of those on a tie, so cells
    // of one height share shelves.
    Shelf* best = nullptr;
    for (Shelf& shelf : page.shelves) {
        if (Takes(shelf, width, shelfHeight) && (best == nullptr || shelf.height < best->height)) best = &shelf;
    }
    if (best != nullptr) {
        auto spare = NarrowestSpare(best->spare, width);
        if (spare == best->spare.end()) return Cut(*best, pageIndex, width);
        const Cell cell = *spare;
        best->spare.erase(spare);
        return cell;
    }
    if (page.nextShelfY + shelfHeight > options_.side) return std::nullopt;
    // Shelves are at least a height step tall: a page never holds more.
    if (options_.reuse && page.shelves.empty()) page.shelves.reserve(std::size_t(options_.side / options_.heightStep));
    page.shelves.push_back({page.nextShelfY, shelfHeight, 0, {}, 0});
    page.nextShelfY += shelfHeight;
    return Cut(page.shelves.back(), pageIndex, width);
}

// Every cell cut may come back: its shelf's spare list gets room now, so
// giving cells back never asks the heap.
ShelfPacker::Cell ShelfPacker::Cut(Shelf& shelf, int pageIndex, int width) {
    const Cell cell{shelf.used, shelf.y, width, shelf.height, pageIndex};
    shelf.used += width;
    ++cellsCut_;
    if (options_.reuse && shelf.spare.capacity() < ++shelf.cells) {
        shelf.spare.reserve(std::max<std::size_t>(2 * shelf.cells, kFirstSpares));
    }
    return cell;
}

void ShelfPacker::GiveBack(const Cell& cell) {
    if (!options_.reuse || cell.page < 0 || std::size_t(cell.page) >= pages_.size()) return;
    for (Shelf& shelf : pages_[std::size_t(cell.page)].shelves) {
        if (shelf.y == cell.y && shelf.height == cell.height) {
            shelf.spare.push_back(cell);
            return;
        }
    }
}

}  // namespace volley::platform

#include "platform/render/text_atlas.h"

#include <algorithm>
#include <array>

#include "platform/log.h"

namespace volley::platform {
namespace {

// Heights go up in steps, so texts of nearly one size share shelves.
constexpr int kHeightStep = 8;

// Cells a shelf, and the whole atlas, first keep room to take back.
constexpr std::size_t kFirstCells = 64;

int ShelfHeight(int height) { return (height + kHeightStep - 1) / kHeightStep * kHeightStep; }

int OutputSideFor(SDL_Renderer* renderer) {
    int width = 0, height = 0;
    if (renderer == nullptr || SDL_GetRendererOutputSize(renderer, &width, &height) != 0) return TextAtlas::kLargestSide;
    int side = TextAtlas::SideFor(width, height);
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0 && info.max_texture_width > 0 && info.max_texture_height > 0)
        side = std::min({side, info.max_texture_width, info.max_texture_height});
    return side;
}

}  // namespace

int TextAtlas::SideFor(int outputWidth, int outputHeight) {
    const int longer = std::max(outputWidth, outputHeight);
    int side = kSmallestSide;
    while (side < longer && side < kLargestSide) side *= 2;
    return side;
}

// Room for a screen's worth of labels and for the largest titles' images,
// made with the renderer rather than as the first frames of play need it.
TextAtlas::TextAtlas(SDL_Renderer* renderer) : renderer_(renderer), side_(OutputSideFor(renderer)) {
    freedThisFrame_.reserve(kFirstCells);
    ringed_.reserve(std::size_t(side_) * std::size_t(side_) / 32);
}

TextAtlas::~TextAtlas() {
    for (Page& page : pages_) {
        if (page.texture != nullptr) SDL_DestroyTexture(page.texture);
    }
}

SDL_Texture* TextAtlas::Texture(int page) {
    if (page == 0 && pages_.empty()) pages_.emplace_back();
    if (page < 0 || std::size_t(page) >= pages_.size()) return nullptr;
    Page& chosen = pages_[std::size_t(page)];
    if (chosen.texture != nullptr || refused_) return chosen.texture;
    chosen.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, side_, side_);
    if (chosen.texture == nullptr) {
        refused_ = true;
        Log::Line(std::string("text is drawn without an atlas: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(chosen.texture, SDL_BLENDMODE_BLEND);
    // Text at its own size sits on whole pixels, where linear copies it
    // exactly; text drawn scaled (a pulse) is then smooth, not blocky.
    SDL_SetTextureScaleMode(chosen.texture, SDL_ScaleModeLinear);
    return chosen.texture;
}

TextAtlas::Ink TextAtlas::SolidInk() {
    if (ink_) return *ink_;
    // The middle of a white square reads white, sampled nearest or linearly.
    constexpr int kInkSide = 4;
    // Asked for once: without it, solids are drawn untextured.
    ink_.emplace();
    const std::optional<Cell> cell = Place(kInkSide, kInkSide);
    SDL_Texture* texture = cell ? Texture(cell->page) : nullptr;
    if (texture == nullptr) return *ink_;
    const std::array<Uint32, kInkSide * kInkSide> white = [] {
        std::array<Uint32, kInkSide * kInkSide> pixels{};
        pixels.fill(0xffffffffu);
        return pixels;
    }();
    const SDL_Rect area{cell->x, cell->y, kInkSide, kInkSide};
    if (SDL_UpdateTexture(texture, &area, white.data(), kInkSide * 4) != 0) return *ink_;
    const float side = float(side_);
    ink_ = Ink{texture, {(float(cell->x) + kInkSide * 0.5f) / side, (float(cell->y) + kInkSide * 0.5f) / side}};
    return *ink_;
}

std::optional<TextAtlas::Cell> TextAtlas::Place(int width, int height) {
    if (width <= 0 || height <= 0 || width > side_ || height > side_ || refused_) return std::nullopt;
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        if (std::optional<Cell> cell = PlaceOn(pages_[i], int(i), width, height)) return cell;
    }
    if (pages_.size() >= std::size_t(kMostPages)) return std::nullopt;
    pages_.emplace_back();
    return PlaceOn(pages_.back(), int(pages_.size() - 1), width, height);
}

std::optional<TextAtlas::Cell> TextAtlas::PlaceOn(Page& page, int pageIndex, int width, int height) {
    const int shelfHeight = ShelfHeight(height);
    for (Shelf& shelf : page.shelves) {
        if (shelf.height != shelfHeight) continue;
        // The narrowest spare cell that holds it.
        auto best = shelf.spare.end();
        for (auto it = shelf.spare.begin(); it != shelf.spare.end(); ++it) {
            if (it->cellWidth >= width && (best == shelf.spare.end() || it->cellWidth < best->cellWidth)) best = it;
        }
        if (best != shelf.spare.end()) {
            Cell cell = *best;
            shelf.spare.erase(best);
            cell.width = width;
            cell.height = height;
            return cell;
        }
        if (shelf.used + width <= side_) return Cut(shelf, pageIndex, width, height);
    }
    if (page.nextShelfY + shelfHeight > side_) return std::nullopt;
    // Shelves are at least a height step tall: a page never holds more.
    if (page.shelves.empty()) page.shelves.reserve(std::size_t(side_ / kHeightStep));
    page.shelves.push_back({page.nextShelfY, shelfHeight, 0, {}, 0});
    page.nextShelfY += shelfHeight;
    return Cut(page.shelves.back(), pageIndex, width, height);
}

// Every cell cut may come back, all in one frame at worst: the lists that
// take them back get room now, so giving cells back never asks the heap.
TextAtlas::Cell TextAtlas::Cut(Shelf& shelf, int pageIndex, int width, int height) {
    const Cell cell{shelf.used, shelf.y, width, height, width, shelf.height, pageIndex};
    shelf.used += width;
    auto room = [](std::vector<Cell>& list, std::size_t needed) {
        if (list.capacity() < needed) list.reserve(std::max<std::size_t>(2 * needed, kFirstCells));
    };
    room(shelf.spare, ++shelf.cells);
    room(freedThisFrame_, ++cells_);
    return cell;
}

bool TextAtlas::Upload(const Cell& cell, const SDL_Surface& image, const SDL_Rect& ink) {
    SDL_Texture* texture = Texture(cell.page);
    if (texture == nullptr || cell.width != ink.w + 2 || cell.height != ink.h + 2) return false;
    const auto width = std::size_t(cell.width);
    ringed_.assign(width * std::size_t(cell.height), 0);
    for (int row = 0; row < ink.h; ++row) {
        const auto* from = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(image.pixels) +
                                                          (ink.y + row) * image.pitch) + ink.x;
        std::copy(from, from + ink.w, ringed_.begin() + std::ptrdiff_t(std::size_t(row + 1) * width + 1));
    }
    const SDL_Rect area{cell.x, cell.y, cell.width, cell.height};
    return SDL_UpdateTexture(texture, &area, ringed_.data(), cell.width * 4) == 0;
}

void TextAtlas::Free(const Cell& cell) { freedThisFrame_.push_back(cell); }

void TextAtlas::EndFrame() {
    for (const Cell& cell : freedThisFrame_) {
        if (cell.page < 0 || std::size_t(cell.page) >= pages_.size()) continue;
        for (Shelf& shelf : pages_[std::size_t(cell.page)].shelves) {
            if (shelf.y == cell.y && shelf.height == cell.cellHeight) {
                shelf.spare.push_back(cell);
                break;
            }
        }
    }
    freedThisFrame_.clear();
}

}  // namespace volley::platform

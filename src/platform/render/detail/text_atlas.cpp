#include "platform/render/detail/text_atlas.h"

#include <algorithm>

#include "platform/render/detail/atlas_page.h"
#include "platform/render/detail/texture_changes.h"

namespace volley::platform {
namespace {

// Heights go up in steps, so texts of nearly one size share shelves.
constexpr int kHeightStep = 8;

// Cells the atlas first keeps room to take back in a frame.
constexpr std::size_t kFirstCells = 64;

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
TextAtlas::TextAtlas(SDL_Renderer* renderer)
    : renderer_(renderer),
      side_(OutputSideFor(renderer)),
      packer_({.side = side_, .heightStep = kHeightStep, .exactHeights = true, .newestPageOnly = false, .reuse = true}) {
    freedThisFrame_.reserve(kFirstCells);
    ringed_.reserve(std::size_t(side_) * std::size_t(side_) / 32);
}

TextAtlas::~TextAtlas() {
    for (SDL_Texture* texture : textures_) {
        if (texture != nullptr) SDL_DestroyTexture(texture);
    }
}

void TextAtlas::OpenPage() {
    packer_.OpenPage();
    textures_.push_back(nullptr);
}

SDL_Texture* TextAtlas::Texture(int page) {
    if (page == 0 && textures_.empty()) OpenPage();
    if (page < 0 || std::size_t(page) >= textures_.size()) return nullptr;
    SDL_Texture*& chosen = textures_[std::size_t(page)];
    if (chosen != nullptr || refused_) return chosen;
    chosen = MakeAtlasPage(renderer_, SDL_PIXELFORMAT_ARGB8888, side_, "text is drawn without an atlas");
    if (chosen == nullptr) refused_ = true;
    return chosen;
}

std::optional<TextAtlas::Cell> TextAtlas::Place(int width, int height) {
    if (width <= 0 || height <= 0 || width > side_ || height > side_ || refused_) return std::nullopt;
    std::optional<ShelfPacker::Cell> room = packer_.Place(width, height);
    if (!room && packer_.PageCount() < std::size_t(kMostPages)) {
        OpenPage();
        room = packer_.Place(width, height);
    }
    if (!room) return std::nullopt;
    // Every cell cut may come back, all in one frame at worst: the list that
    // takes them back gets room now, so giving cells back never asks the heap.
    if (freedThisFrame_.capacity() < packer_.CellsCut()) {
        freedThisFrame_.reserve(std::max(2 * packer_.CellsCut(), kFirstCells));
    }
    return Cell{room->x, room->y, width, height, room->width, room->height, room->page};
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
    NoteTextureChange(texture);
    return SDL_UpdateTexture(texture, &area, ringed_.data(), cell.width * 4) == 0;
}

void TextAtlas::Free(const Cell& cell) { freedThisFrame_.push_back(cell); }

void TextAtlas::EndFrame() {
    for (const Cell& cell : freedThisFrame_) packer_.GiveBack({cell.x, cell.y, cell.cellWidth, cell.cellHeight, cell.page});
    freedThisFrame_.clear();
}

}  // namespace volley::platform

#include "platform/render/text_atlas.h"

#include <algorithm>

#include "platform/log.h"

namespace volley::platform {
namespace {

// Heights go up in steps, so texts of nearly one size share shelves.
constexpr int kHeightStep = 8;

int ShelfHeight(int height) { return (height + kHeightStep - 1) / kHeightStep * kHeightStep; }

}  // namespace

TextAtlas::~TextAtlas() {
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
}

SDL_Texture* TextAtlas::Texture() {
    if (texture_ != nullptr || refused_) return texture_;
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kSize, kSize);
    if (texture_ == nullptr) {
        refused_ = true;
        Log::Line(std::string("text is drawn without an atlas: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    // Text is drawn at its own size on whole pixels: nearest copies it exactly.
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
    return texture_;
}

std::optional<TextAtlas::Cell> TextAtlas::Place(int width, int height) {
    if (width <= 0 || height <= 0 || width > kSize || height > kSize) return std::nullopt;
    const int shelfHeight = ShelfHeight(height);
    for (Shelf& shelf : shelves_) {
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
        if (shelf.used + width <= kSize) {
            Cell cell{shelf.used, shelf.y, width, height, width, shelfHeight};
            shelf.used += width;
            return cell;
        }
    }
    if (nextShelfY_ + shelfHeight > kSize) return std::nullopt;
    shelves_.push_back({nextShelfY_, shelfHeight, width, {}});
    nextShelfY_ += shelfHeight;
    return Cell{0, shelves_.back().y, width, height, width, shelfHeight};
}

void TextAtlas::Free(const Cell& cell) { freedThisFrame_.push_back(cell); }

void TextAtlas::EndFrame() {
    for (const Cell& cell : freedThisFrame_) {
        for (Shelf& shelf : shelves_) {
            if (shelf.y == cell.y && shelf.height == cell.cellHeight) {
                shelf.spare.push_back(cell);
                break;
            }
        }
    }
    freedThisFrame_.clear();
}

}  // namespace volley::platform

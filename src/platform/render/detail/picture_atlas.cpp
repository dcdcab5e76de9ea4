/*
 * Packs pictures no larger than 256 a side into shared 1024-pixel textures and answers where each
 * one lies. Find looks up the picture's serial first; for a new one, Add takes a cell from the
 * packer, builds the picture with its border in scratch_ and uploads that to the cell's page.
 * NewPage is called only when the packer finds no room.
 */
#include "platform/render/detail/picture_atlas.h"

#include <algorithm>
#include <cstring>

#include "platform/log.h"
#include "platform/render/detail/atlas_page.h"
#include "platform/render/detail/texture_changes.h"

namespace volley::platform {
namespace {

// Edge pixels repeated round each picture: linear filtering reads one texel
// beyond, and one more keeps a draw shrunk a little clear of the neighbours.
constexpr int kBorder = 2;

}  // namespace

PictureAtlas::~PictureAtlas() {
    for (SDL_Texture* texture : pages_) SDL_DestroyTexture(texture);
}

std::optional<PictureAtlas::Place> PictureAtlas::Find(const Picture& picture) {
    auto found = placed_.find(picture.Serial());
    if (found != placed_.end()) return found->second;
    std::optional<Place> place = Add(picture);
    // A refusal is stored as well, so a picture that failed once is not tried, or logged, again on
    // its next draw.
    placed_.emplace(picture.Serial(), place);
    return place;
}

bool PictureAtlas::NewPage() {
    if (refused_) return false;
    SDL_Texture* texture =
        MakeAtlasPage(renderer_, SDL_PIXELFORMAT_RGBA32, kPageSize, "pictures are drawn without an atlas");
    if (texture == nullptr) {
        // One failed page stops all later attempts, while pages made before keep taking pictures
        // that fit.
        refused_ = true;
        return false;
    }
    pages_.push_back(texture);
    // The packer and pages_ grow together, because a cell's page number indexes pages_.
    packer_.OpenPage();
    return true;
}

std::optional<PictureAtlas::Place> PictureAtlas::Add(const Picture& picture) {
    const int width = picture.Width(), height = picture.Height();
    if (width > kLargestSide || height > kLargestSide) return std::nullopt;
    const int cellWidth = width + 2 * kBorder, cellHeight = height + 2 * kBorder;
    std::optional<ShelfPacker::Cell> corner = packer_.Place(cellWidth, cellHeight);
    if (!corner) {
        if (!NewPage()) return std::nullopt;
        corner = packer_.Place(cellWidth, cellHeight);
        if (!corner) return std::nullopt;
    }
    // The picture, its edge pixels repeated kBorder deep all round.
    const SDL_Surface& pixels = *picture.Pixels();
    const int pitch = cellWidth * 4;
    scratch_.resize(std::size_t(pitch) * std::size_t(cellHeight));
    for (int y = 0; y < cellHeight; ++y) {
        // With height 10 the cell has 14 rows: rows 0 to 2 copy source row 0, rows 11 to 13 copy
        // row 9.
        const int from = std::clamp(y - kBorder, 0, height - 1);
        const auto* source = static_cast<const Uint8*>(pixels.pixels) + from * pixels.pitch;
        Uint8* row = scratch_.data() + std::size_t(y) * std::size_t(pitch);
        for (int x = 0; x < cellWidth; ++x) std::memcpy(row + x * 4, source + std::clamp(x - kBorder, 0, width - 1) * 4, 4);
    }
    SDL_Texture* page = pages_[std::size_t(corner->page)];
    const SDL_Rect cell{corner->x, corner->y, cellWidth, cellHeight};
    NoteTextureChange(page);
    if (SDL_UpdateTexture(page, &cell, scratch_.data(), pitch) != 0) {
        Log::Line("picture " + picture.Name() + " is drawn outside the atlas: " + SDL_GetError());
        return std::nullopt;
    }
    const float size = kPageSize;
    // The border is left out of the result: a 64-wide picture in a cell at x 100 spans 102/1024 to
    // 166/1024.
    const float left = float(corner->x + kBorder), top = float(corner->y + kBorder);
    return Place{page, {left / size, top / size, (left + float(width)) / size, (top + float(height)) / size}};
}

}  // namespace volley::platform

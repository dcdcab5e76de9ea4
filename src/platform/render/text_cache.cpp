/*
 * Measures and renders text, and keeps each label's finished image from frame to frame. A slot
 * asked for the text and size it already holds returns its texture at once; otherwise it gives up
 * its old room, has the cache render the text, and tries the shared atlas before making a texture
 * of its own. A slot knows its renderer only through a handle it must lock, so it can outlive that
 * renderer.
 */
#include "platform/render/text_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>

#include "platform/log.h"
#include "platform/render/detail/geometry_batch.h"
#include "platform/render/detail/text_atlas.h"

namespace volley::platform {

TextCache::TextCache() : TextCache(FindGameFont()) {}

TextCache::TextCache(std::filesystem::path fontFile) : fonts_(std::move(fontFile)) {
    // Open the commonest size at once: a broken font file should fail here, not mid-game.
    fonts_.AtSize(32);
}

// A string_view need not end in a zero, which SDL_ttf relies on. The pointer leads into a shared
// buffer and holds only until the next call.
const char* TextCache::Terminated(std::string_view text) {
    terminated_.assign(text);
    return terminated_.c_str();
}

// Empty or unmeasurable text is zero wide but keeps the font's height, so a line of layout does
// not collapse.
Vec2 TextCache::Measure(std::string_view text, int pixelSize) {
    TTF_Font* font = fonts_.AtSize(pixelSize);
    if (text.empty()) return {0, float(TTF_FontHeight(font))};
    int width = 0, height = 0;
    if (TTF_SizeUTF8(font, Terminated(text), &width, &height) != 0) return {0, float(TTF_FontHeight(font))};
    return {float(width), float(height)};
}

// Null means either empty text or a logged failure; failed attempts count as renders too, empty
// texts do not.
SurfacePtr TextCache::Render(std::string_view text, int pixelSize) {
    if (text.empty()) return nullptr;
    SDL_Surface* surface = TTF_RenderUTF8_Blended(fonts_.AtSize(pixelSize), Terminated(text), {255, 255, 255, 255});
    ++renderCount_;
    if (!surface) {
        Log::Error("cannot render text \"" + std::string(text) + "\": " + TTF_GetError());
        return nullptr;
    }
    return SurfacePtr(surface);
}

TextSlot::TextSlot(TextSlot&& other) noexcept { *this = std::move(other); }

TextSlot& TextSlot::operator=(TextSlot&& other) noexcept {
    if (this == &other) return *this;
    // Must come first: the lines below overwrite the fields that say which cell to give back.
    FreeCell();
    text_ = std::move(other.text_);
    pixelSize_ = other.pixelSize_;
    size_ = other.size_;
    inkOffset_ = other.inkOffset_;
    inkSize_ = other.inkSize_;
    uv_ = other.uv_;
    texture_ = std::move(other.texture_);
    atlasOwner_ = std::move(other.atlasOwner_);
    cellX_ = other.cellX_, cellY_ = other.cellY_, cellWidth_ = other.cellWidth_, cellHeight_ = other.cellHeight_;
    cellPage_ = other.cellPage_;
    // The cell has one owner at a time; were both slots to keep the flag, it would be freed twice
    // and later handed to two texts.
    inAtlas_ = std::exchange(other.inAtlas_, false);
    blank_ = std::exchange(other.blank_, false);
    other.pixelSize_ = 0;
    return *this;
}

void TextSlot::FreeCell() {
    blank_ = false;
    if (!inAtlas_) {
        atlasOwner_.reset();
        return;
    }
    inAtlas_ = false;
    if (RendererHandle owner = atlasOwner_.lock()) {
        // The two zeros are the text's own size, which the atlas sets anew on reuse; it finds the
        // shelf by page, y and cell height.
        owner->Atlas().Free({cellX_, cellY_, 0, 0, cellWidth_, cellHeight_, cellPage_});
    }
    atlasOwner_.reset();
}

// Null when the slot was filled for another renderer, which makes Prepare render again.
SDL_Texture* TextSlot::Cached(const RendererLife& life) const {
    if (inAtlas_ || blank_) {
        RendererHandle owner = atlasOwner_.lock();
        return owner.get() == &life ? life.Atlas().Texture(cellPage_) : nullptr;
    }
    return texture_.For(life);
}

namespace {

// The smallest rectangle holding every pixel with any alpha; empty when none has.
SDL_Rect InkOf(const SDL_Surface& pixels) {
    // Bounds start inside out, so the first inked pixel sets all four. Both ends are inclusive:
    // ink in columns 3 to 7 gives a width of 5.
    int left = pixels.w, top = pixels.h, right = -1, bottom = -1;
    for (int y = 0; y < pixels.h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pixels.pixels) + y * pixels.pitch);
        for (int x = 0; x < pixels.w; ++x) {
            if ((row[x] & pixels.format->Amask) == 0) continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return {0, 0, 0, 0};
    return {left, top, right - left + 1, bottom - top + 1};
}

}  // namespace

bool TextSlot::PutInAtlas(const RendererHandle& life, SDL_Surface& image) {
    TextAtlas& atlas = life->Atlas();
    SurfacePtr converted;
    SDL_Surface* pixels = &image;
    if (image.format->format != SDL_PIXELFORMAT_ARGB8888) {
        converted.reset(SDL_ConvertSurfaceFormat(&image, SDL_PIXELFORMAT_ARGB8888, 0));
        if (!converted) return false;
        pixels = converted.get();
    }
    const SDL_Rect ink = InkOf(*pixels);
    if (ink.w == 0) {
        // Nothing to see (spaces): nothing kept, and nothing drawn but an empty quad.
        inkOffset_ = {};
        inkSize_ = {};
        atlasOwner_ = life;
        cellPage_ = 0;
        blank_ = atlas.Texture(cellPage_) != nullptr;
        return blank_;
    }
    // One clear pixel all round: see TextAtlas::Upload.
    const std::optional<TextAtlas::Cell> cell = atlas.Place(ink.w + 2, ink.h + 2);
    if (!cell) return false;
    if (!atlas.Upload(*cell, *pixels, ink)) {
        // The slot has not recorded this cell yet, so FreeCell could not return it later.
        atlas.Free(*cell);
        return false;
    }
    atlasOwner_ = life;
    cellX_ = cell->x, cellY_ = cell->y, cellWidth_ = cell->cellWidth, cellHeight_ = cell->cellHeight;
    cellPage_ = cell->page;
    inAtlas_ = true;
    inkOffset_ = {float(ink.x), float(ink.y)};
    inkSize_ = {float(ink.w), float(ink.h)};
    const float side = float(atlas.Side());
    // Skips the clear ring: a cell at x 100 with ink 30 wide spans 101 to 131, divided by the
    // atlas side.
    uv_ = {float(cell->x + 1) / side, float(cell->y + 1) / side, float(cell->x + 1 + ink.w) / side,
           float(cell->y + 1 + ink.h) / side};
    return true;
}

SDL_Texture* TextSlot::Prepare(TextCache& cache, const RendererHandle& life, std::string_view text,
                               int pixelSize) {
    bool same = text == text_ && pixelSize == pixelSize_;
    if (same) {
        if (SDL_Texture* cached = Cached(*life)) return cached;
        if (text.empty()) return nullptr;
    }
    text_.assign(text);
    pixelSize_ = pixelSize;
    // The freed cell becomes spare only at EndFrame, so the new text lands elsewhere and draws
    // already queued keep their pixels.
    FreeCell();
    texture_.Reset();
    uv_ = {};
    inkOffset_ = {};
    inkSize_ = {};
    SurfacePtr surface = cache.Render(text, pixelSize);
    if (!surface) {
        size_ = cache.Measure(text, pixelSize);
        return nullptr;
    }
    size_ = {float(surface->w), float(surface->h)};
    if (PutInAtlas(life, *surface)) return life->Atlas().Texture(cellPage_);
    // A texture of its own holds the whole image, not just the ink.
    inkOffset_ = {};
    inkSize_ = size_;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(life->Renderer(), surface.get());
    if (!texture) {
        Log::Error(std::string("cannot make a text texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);  // as the atlas, for text drawn scaled
    texture_.Set(life, texture);
    return texture;
}

}  // namespace volley::platform

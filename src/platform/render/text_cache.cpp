#include "platform/render/text_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <stdexcept>
#include <utility>

#include "platform/log.h"

namespace volley::platform {

TextCache::TextCache() : TextCache(FindGameFont()) {}

TextCache::TextCache(std::filesystem::path fontFile) : fonts_(std::move(fontFile)) {
    // Open the commonest size at once: a broken font file should fail here, not mid-game.
    fonts_.AtSize(32);
}

const char* TextCache::Terminated(std::string_view text) {
    terminated_.assign(text);
    return terminated_.c_str();
}

Vec2 TextCache::Measure(std::string_view text, int pixelSize) {
    TTF_Font* font = fonts_.AtSize(pixelSize);
    if (text.empty()) return {0, float(TTF_FontHeight(font))};
    int width = 0, height = 0;
    if (TTF_SizeUTF8(font, Terminated(text), &width, &height) != 0) return {0, float(TTF_FontHeight(font))};
    return {float(width), float(height)};
}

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

SDL_Texture* TextSlot::Prepare(TextCache& cache, const RendererHandle& life, std::string_view text,
                               int pixelSize) {
    bool same = text == text_ && pixelSize == pixelSize_;
    if (same) {
        if (SDL_Texture* cached = texture_.For(*life)) return cached;
        if (text.empty()) return nullptr;
    }
    text_.assign(text);
    pixelSize_ = pixelSize;
    texture_.Reset();
    SurfacePtr surface = cache.Render(text, pixelSize);
    if (!surface) {
        size_ = cache.Measure(text, pixelSize);
        return nullptr;
    }
    size_ = {float(surface->w), float(surface->h)};
    SDL_Texture* texture = SDL_CreateTextureFromSurface(life->Renderer(), surface.get());
    if (!texture) {
        Log::Error(std::string("cannot make a text texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    texture_.Set(life, texture);
    return texture;
}

}  // namespace volley::platform

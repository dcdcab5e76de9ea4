#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/math_types.h"
#include "platform/render/detail/cached_texture.h"
#include "platform/render/detail/font_library.h"
#include "platform/render/detail/sdl_resources.h"

namespace volley::platform {

// Turns text into white images in the game's bold face, and measures it.
// Colour is applied when drawing, so a colour change never re-renders.
class TextCache {
public:
    // Looks the game font up now, so a missing font stops start-up with a clear message.
    TextCache();
    explicit TextCache(std::filesystem::path fontFile);

    // Size of the rendered text in pixels; empty text is zero wide, one line high.
    Vec2 Measure(std::string_view text, int pixelSize);
    // White text on transparent; null for empty text.
    SurfacePtr Render(std::string_view text, int pixelSize);

    // How many times text was rendered, so callers can see that caching works.
    int RenderCount() const { return renderCount_; }
    // How many pixel sizes of the face are open.
    std::size_t OpenSizes() const { return fonts_.OpenSizes(); }

private:
    // SDL_ttf wants terminated text; one buffer, reused, holds it.
    const char* Terminated(std::string_view text);

    FontLibrary fonts_;
    std::string terminated_;
    int renderCount_ = 0;
};

// Texture coordinates of an image inside its texture (0..1).
struct UvRect {
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

// The text image of one label. It is rendered again only when the label's
// text or pixel size changes (or it is drawn by another renderer). It lives
// in the renderer's text atlas, or in a texture of its own when that is full.
class TextSlot {
public:
    TextSlot() = default;
    ~TextSlot() { FreeCell(); }
    TextSlot(TextSlot&& other) noexcept;
    TextSlot& operator=(TextSlot&& other) noexcept;
    TextSlot(const TextSlot&) = delete;
    TextSlot& operator=(const TextSlot&) = delete;

    // The texture holding this text at this size, made for life's renderer;
    // null for empty text. Where in it: Uv().
    SDL_Texture* Prepare(TextCache& cache, const RendererHandle& life, std::string_view text, int pixelSize);
    // Pixel size of the last prepared text.
    Vec2 Size() const { return size_; }
    UvRect Uv() const { return uv_; }
    // The part of that size with any ink, from its top-left corner: only it
    // is kept and drawn (the line's empty rows and sides cost no pixels).
    Vec2 InkOffset() const { return inkOffset_; }
    Vec2 InkSize() const { return inkSize_; }

private:
    SDL_Texture* Cached(const RendererLife& life) const;
    bool PutInAtlas(const RendererHandle& life, SDL_Surface& image);
    void FreeCell();

    std::string text_;
    int pixelSize_ = 0;
    Vec2 size_;
    Vec2 inkOffset_, inkSize_;
    UvRect uv_;
    CachedTexture texture_;  // only when the atlas had no room
    std::weak_ptr<RendererLife> atlasOwner_;
    int cellX_ = 0, cellY_ = 0, cellWidth_ = 0, cellHeight_ = 0;
    int cellPage_ = 0;
    bool inAtlas_ = false;
    bool blank_ = false;  // prepared, with no ink to keep
};

}  // namespace volley::platform

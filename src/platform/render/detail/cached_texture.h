#pragma once

#include <memory>

struct SDL_Renderer;
struct SDL_Texture;

namespace volley::platform {

class GeometryBatch;
class TextAtlas;

// Owns an SDL renderer and the draws waiting for it. SDL frees every texture of a renderer together with it,
// so textures cached elsewhere hold a weak link to this and check it before use.
class RendererLife {
public:
    explicit RendererLife(SDL_Renderer* renderer);
    ~RendererLife();
    RendererLife(const RendererLife&) = delete;
    RendererLife& operator=(const RendererLife&) = delete;

    SDL_Renderer* Renderer() const { return renderer_; }
    // Draws wait here until the texture or blend mode changes; whatever
    // touches the renderer or a texture directly flushes it first.
    GeometryBatch& Batch() const { return *batch_; }
    // Where this renderer's text images are kept together.
    TextAtlas& Atlas() const { return *atlas_; }

private:
    SDL_Renderer* renderer_;
    std::unique_ptr<GeometryBatch> batch_;
    std::unique_ptr<TextAtlas> atlas_;
};

using RendererHandle = std::shared_ptr<RendererLife>;

// One texture made for one renderer, kept next to whatever it shows (a picture,
// a text slot). Asking with another renderer, or after the renderer died, gives null.
class CachedTexture {
public:
    CachedTexture() = default;
    ~CachedTexture() { Reset(); }
    CachedTexture(CachedTexture&& other) noexcept;
    CachedTexture& operator=(CachedTexture&& other) noexcept;
    CachedTexture(const CachedTexture&) = delete;
    CachedTexture& operator=(const CachedTexture&) = delete;

    SDL_Texture* For(const RendererLife& life) const;
    // Takes ownership of texture, which must have been made by life's renderer.
    void Set(const RendererHandle& life, SDL_Texture* texture);
    void Reset();

private:
    std::weak_ptr<RendererLife> owner_;
    SDL_Texture* texture_ = nullptr;
};

}  // namespace volley::platform

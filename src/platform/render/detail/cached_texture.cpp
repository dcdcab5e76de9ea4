/*
 * Ties the life of textures to the renderer that made them. RendererLife owns the renderer with
 * its batch and atlas, while CachedTexture holds only a weak link, which it locks before it
 * returns or destroys its texture.
 */
#include "platform/render/detail/cached_texture.h"

#include <SDL.h>

#include <utility>

#include "platform/render/detail/geometry_batch.h"
#include "platform/render/detail/text_atlas.h"
#include "platform/render/detail/texture_changes.h"

namespace volley::platform {

RendererLife::RendererLife(SDL_Renderer* renderer)
    : renderer_(renderer),
      batch_(std::make_unique<GeometryBatch>(renderer)),
      atlas_(std::make_unique<TextAtlas>(renderer)) {}

RendererLife::~RendererLife() {
    // Both go before the renderer, because the batch destroys textures of its own, which needs the
    // renderer alive.
    batch_.reset();
    atlas_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
}

CachedTexture::CachedTexture(CachedTexture&& other) noexcept
    : owner_(std::move(other.owner_)), texture_(std::exchange(other.texture_, nullptr)) {}

CachedTexture& CachedTexture::operator=(CachedTexture&& other) noexcept {
    if (this != &other) {
        Reset();
        owner_ = std::move(other.owner_);
        texture_ = std::exchange(other.texture_, nullptr);
    }
    return *this;
}

SDL_Texture* CachedTexture::For(const RendererLife& life) const {
    if (!texture_) return nullptr;
    // A dead owner locks to null, which never equals the address of life, so a texture freed with
    // its renderer is not handed out.
    RendererHandle owner = owner_.lock();
    return owner.get() == &life ? texture_ : nullptr;
}

void CachedTexture::Set(const RendererHandle& life, SDL_Texture* texture) {
    Reset();
    NoteTextureChange(texture);
    owner_ = life;
    texture_ = texture;
}

void CachedTexture::Reset() {
    // A dead renderer has already freed the texture; a live one may still
    // have it in a waiting draw.
    if (texture_) {
        NoteTextureChange(texture_);
        if (RendererHandle owner = owner_.lock()) {
            owner->Batch().Flush();
            SDL_DestroyTexture(texture_);
        }
    }
    texture_ = nullptr;
    owner_.reset();
}

}  // namespace volley::platform

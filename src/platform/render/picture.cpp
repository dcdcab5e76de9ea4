#include "platform/render/picture.h"

#include <SDL.h>

#include <stdexcept>
#include <utility>

#include "platform/log.h"

namespace volley::platform {

Picture::Picture(std::string name, SurfacePtr pixels, int sliceBorderPx)
    : name_(std::move(name)), pixels_(std::move(pixels)), sliceBorder_(sliceBorderPx) {
    if (!pixels_) throw std::invalid_argument("picture \"" + name_ + "\" has no pixels");
    if (pixels_->format->format != SDL_PIXELFORMAT_RGBA32) {
        throw std::invalid_argument("picture \"" + name_ + "\" must be RGBA32");
    }
    opaque_ = true;
    for (int y = 0; y < pixels_->h && opaque_; ++y) {
        const auto* row = static_cast<const Uint8*>(pixels_->pixels) + y * pixels_->pitch;
        for (int x = 0; x < pixels_->w; ++x) {
            if (row[x * 4 + 3] != 255) {
                opaque_ = false;
                break;
            }
        }
    }
}

int Picture::Width() const { return pixels_->w; }
int Picture::Height() const { return pixels_->h; }

Color Picture::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= pixels_->w || y >= pixels_->h) return {0, 0, 0, 0};
    const auto* row = static_cast<const Uint8*>(pixels_->pixels) + y * pixels_->pitch;
    const Uint8* p = row + x * 4;
    return Color::FromBytes(p[0], p[1], p[2], p[3]);
}

SDL_Texture* Picture::TextureFor(const RendererHandle& life) const {
    if (SDL_Texture* cached = texture_.For(*life)) return cached;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(life->Renderer(), pixels_.get());
    if (!texture) {
        Log::Error("cannot make a texture for picture " + name_ + ": " + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    texture_.Set(life, texture);
    return texture;
}

const Picture& PictureLibrary::Add(Picture picture) {
    if (pictures_.contains(picture.Name())) {
        throw std::invalid_argument("a picture named \"" + picture.Name() + "\" is already registered");
    }
    std::string name = picture.Name();
    auto stored = std::make_unique<Picture>(std::move(picture));
    const Picture& result = *stored;
    pictures_.emplace(std::move(name), std::move(stored));
    return result;
}

const Picture* PictureLibrary::Find(std::string_view name) const {
    auto found = pictures_.find(name);
    return found == pictures_.end() ? nullptr : found->second.get();
}

const Picture& PictureLibrary::Get(std::string_view name) const {
    if (const Picture* picture = Find(name)) return *picture;
    std::string known;
    for (const auto& [key, _] : pictures_) known += (known.empty() ? "" : ", ") + key;
    throw std::out_of_range("no picture named \"" + std::string(name) + "\" (known: " +
                            (known.empty() ? "none" : known) + ")");
}

}  // namespace volley::platform

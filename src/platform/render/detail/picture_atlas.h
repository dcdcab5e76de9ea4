#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/render/detail/shelf_packer.h"
#include "platform/render/picture.h"
#include "platform/render/text_cache.h"

namespace volley::platform {

// The small pictures of one renderer, kept together in a few big textures,
// so a frame of blocks, balls, buttons and icons goes to the renderer in a
// handful of calls: a software rasteriser pays far more for a change of
// texture than for a draw. Each picture is placed on first use with its edge
// pixels repeated round it, so filtering at its border reads what a texture
// of its own would. Large pictures (backgrounds) keep their own texture.
class PictureAtlas {
public:
    static constexpr int kPageSize = 1024;
    static constexpr int kLargestSide = 256;

    struct Place {
        SDL_Texture* texture = nullptr;
        UvRect uv;  // where the whole picture lies in it
    };

    explicit PictureAtlas(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~PictureAtlas();
    PictureAtlas(const PictureAtlas&) = delete;
    PictureAtlas& operator=(const PictureAtlas&) = delete;

    // Where the picture is drawn from, placed now if it is new; nothing for a
    // large picture, or when no room is left or SDL refuses (the picture then
    // draws from a texture of its own).
    std::optional<Place> Find(const Picture& picture);
    std::size_t PageCount() const { return pages_.size(); }

private:
    std::optional<Place> Add(const Picture& picture);
    bool NewPage();

    SDL_Renderer* renderer_;
    // Pictures stay placed: a page once full is left, and only the newest is searched.
    ShelfPacker packer_{{.side = kPageSize, .heightStep = 1, .exactHeights = false, .newestPageOnly = true, .reuse = false}};
    std::vector<SDL_Texture*> pages_;  // one texture a page of the packer
    std::unordered_map<std::uint64_t, std::optional<Place>> placed_;  // by picture serial
    bool refused_ = false;
    std::vector<Uint8> scratch_;  // a picture with its border, on its way up
};

}  // namespace volley::platform

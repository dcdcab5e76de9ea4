/*
 * Serves a flipped picture by copying its pixels in reverse order on the first request and handing
 * back that same copy afterwards.
 */
#include "platform/render/mirrored_pictures.h"

#include <SDL.h>

#include <cstring>

namespace volley::platform {
namespace {

SurfacePtr MirroredPixels(const SDL_Surface& source, bool mirrorX, bool mirrorY) {
    SurfacePtr copy = MakeRgbaSurface(source.w, source.h);
    for (int y = 0; y < source.h; ++y) {
        const auto* from = static_cast<const Uint8*>(source.pixels) + (mirrorY ? source.h - 1 - y : y) * source.pitch;
        auto* to = static_cast<Uint8*>(copy->pixels) + y * copy->pitch;
        // Moves whole 4-byte pixels, which relies on Picture accepting RGBA32 alone. In a row of
        // 5, x = 0 reads pixel 4.
        for (int x = 0; x < source.w; ++x) std::memcpy(to + x * 4, from + (mirrorX ? source.w - 1 - x : x) * 4, 4);
    }
    return copy;
}

}  // namespace

const Picture& MirroredPictures::Get(const Picture& original, bool mirrorX, bool mirrorY) {
    if (!mirrorX && !mirrorY) return original;
    // The flags make 1, 2 or 3 beside the picture's address, so an original must stay alive and in
    // place while this cache is used.
    const Key key{&original, (mirrorX ? 1 : 0) | (mirrorY ? 2 : 0)};
    auto found = copies_.find(key);
    if (found == copies_.end()) {
        auto copy = std::make_unique<Picture>(original.Name() + (mirrorX ? "~x" : "") + (mirrorY ? "~y" : ""),
                                              MirroredPixels(*original.Pixels(), mirrorX, mirrorY),
                                              original.SliceBorder());
        found = copies_.emplace(key, std::move(copy)).first;
    }
    return *found->second;
}

}  // namespace volley::platform

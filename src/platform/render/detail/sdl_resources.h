#pragma once

#include <memory>

struct SDL_Surface;

namespace volley::platform {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const;
};

// An owned CPU image; headers above the platform layer never see SDL itself.
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// A blank surface with bytes R, G, B, A in memory order; throws if SDL cannot make it.
SurfacePtr MakeRgbaSurface(int width, int height);

}  // namespace volley::platform

/*
 * Makes 32-bit SDL surfaces and hands each straight to a SurfacePtr, whose deleter gives it back
 * to SDL, and turns a failed creation into an exception carrying the size and SDL's message.
 */
#include "platform/render/detail/sdl_resources.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

namespace volley::platform {

void SurfaceDeleter::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }

SurfacePtr MakeRgbaSurface(int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        throw std::runtime_error("cannot make a " + std::to_string(width) + "x" + std::to_string(height) +
                                 " image: " + SDL_GetError());
    }
    return SurfacePtr(surface);
}

}  // namespace volley::platform

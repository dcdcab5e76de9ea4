#pragma once

#include <SDL.h>

namespace volley::platform {

// A square texture for a page of an atlas: blended, and filtered linearly
// (cells drawn at their own size sit on whole pixels, where linear copies them
// exactly; cells drawn scaled are smooth, not blocky). Null when SDL refuses,
// with the refusal logged after `refusal`.
SDL_Texture* MakeAtlasPage(SDL_Renderer* renderer, Uint32 format, int side, const char* refusal);

}  // namespace volley::platform

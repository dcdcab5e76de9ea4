/*
 * Creates one static atlas texture, sets its blend and scale modes and passes it to the caller
 * without keeping a reference.
 */
#include "platform/render/detail/atlas_page.h"

#include <string>

#include "platform/log.h"
#include "platform/render/detail/texture_changes.h"

namespace volley::platform {

SDL_Texture* MakeAtlasPage(SDL_Renderer* renderer, Uint32 format, int side, const char* refusal) {
    SDL_Texture* texture = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STATIC, side, side);
    if (texture == nullptr) {
        Log::Line(std::string(refusal) + ": " + SDL_GetError());
        return nullptr;
    }
    // SDL may place a new texture at a freed one's address, which a comparison of pointers alone
    // would miss.
    NoteTextureChange(texture);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

}  // namespace volley::platform

#pragma once

#include <cstdint>

struct SDL_Texture;

namespace volley::platform {

// Counts every change to any texture's pixels (one made, freed or written
// into), so a copy of drawn pixels can tell whether it may have gone stale.
uint64_t TextureChanges();
// A change to texture's pixels; with none, to some texture's.
void NoteTextureChange(const SDL_Texture* texture = nullptr);
// Grows with every change to texture (or to an unnamed one) and with
// nothing else, so a copy drawn from one texture outlives changes to others.
uint64_t TextureChangesOf(const SDL_Texture* texture);

}  // namespace volley::platform

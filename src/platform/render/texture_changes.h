#pragma once

#include <cstdint>

namespace volley::platform {

// Counts every change to any texture's pixels (one made, freed or written
// into), so a copy of drawn pixels can tell whether it may have gone stale.
uint64_t TextureChanges();
void NoteTextureChange();

}  // namespace volley::platform

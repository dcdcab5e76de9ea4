#pragma once

#include <cstddef>

namespace volley::platform {

// Small blocks the engine makes and drops over and over (components, routine
// frames) come from per-thread free lists by size class, cut from slabs kept
// until the process ends: once a scene has run a while, cloning an effect or
// starting a routine takes a block that a destroyed one gave back instead of
// asking the heap. A block may be given back on another thread than the one
// it came from.
void* AllocatePooled(std::size_t size);
void FreePooled(void* block, std::size_t size) noexcept;
// Makes sure of `count` free blocks of the size in the calling thread's free
// list for the scene, beyond those it counted on before (one slab for what
// is missing), made ahead of a busy moment.
void AddPooled(std::size_t size, std::size_t count);

}  // namespace volley::platform

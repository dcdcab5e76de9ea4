#include "engine/detail/block_pool.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <new>
#include <vector>

#include "engine/detail/scene_reservations.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define VOLLEY_POISON(block, size) ASAN_POISON_MEMORY_REGION(block, size)
#define VOLLEY_UNPOISON(block, size) ASAN_UNPOISON_MEMORY_REGION(block, size)
#else
#define VOLLEY_POISON(block, size) ((void)(block), (void)(size))
#define VOLLEY_UNPOISON(block, size) ((void)(block), (void)(size))
#endif

namespace volley::platform {
namespace {

// Sizes round up to 32 bytes; blocks larger than the biggest class come
// from the heap as usual.
constexpr std::size_t kGrain = 32;
constexpr std::size_t kClasses = 64;
// Blocks are cut from slabs of at least this size (and at least a few
// blocks), so a pool that grows asks the heap once for many blocks.
constexpr std::size_t kSlabBytes = 8 * 1024;
constexpr std::size_t kFewestPerSlab = 8;

// Slabs are kept until the process ends: a block cut from one may be given
// back on any thread at any time, even while statics are torn down. Each
// slab begins with a link to the one made before, so all stay reachable.
struct SlabHeader {
    SlabHeader* previous;
    std::max_align_t padding;
};
std::mutex slabMutex;
SlabHeader* newestSlab = nullptr;

std::byte* NewSlab(std::size_t blockBytes, std::size_t blocks) {
    auto* header = static_cast<SlabHeader*>(::operator new(sizeof(SlabHeader) + blockBytes * blocks));
    std::lock_guard lock(slabMutex);
    header->previous = newestSlab;
    newestSlab = header;
    return reinterpret_cast<std::byte*>(header + 1);
}

// Set once the thread's lists are torn down; a plain flag outlives them.
thread_local bool listsGone = false;

struct FreeLists {
    FreeLists();
    std::array<std::vector<void*>, kClasses> lists;
    std::array<std::size_t, kClasses> made{};      // blocks cut so far, by class
    std::array<std::size_t, kClasses> promised{};  // free blocks the scene's AddPooled calls count on
    ~FreeLists() { listsGone = true; }  // the blocks stay in their slabs
};

thread_local FreeLists freeLists;

FreeLists::FreeLists() {
    SceneReservations::OnSceneGone([] { freeLists.promised.fill(0); });
}

std::size_t ClassOf(std::size_t size) { return (size + kGrain - 1) / kGrain; }

// A new slab's blocks join the list; the list has room for every block of
// its class, so giving one back never asks the heap.
void AddSlab(std::size_t sizeClass, std::size_t blocks) {
    const std::size_t blockBytes = sizeClass * kGrain;
    std::vector<void*>& list = freeLists.lists[sizeClass];
    std::size_t& made = freeLists.made[sizeClass];
    made += blocks;
    if (list.capacity() < made) list.reserve(2 * made);
    std::byte* slab = NewSlab(blockBytes, blocks);
    for (std::size_t i = blocks; i-- > 0;) {
        void* block = slab + i * blockBytes;
        VOLLEY_POISON(block, blockBytes);
        list.push_back(block);
    }
}

}  // namespace

void* AllocatePooled(std::size_t size) {
    const std::size_t sizeClass = ClassOf(size);
    if (sizeClass >= kClasses) return ::operator new(size);
    // Past the end of the thread (a static made late) a slab of one serves.
    if (listsGone) return NewSlab(sizeClass * kGrain, 1);
    std::vector<void*>& list = freeLists.lists[sizeClass];
    if (list.empty()) AddSlab(sizeClass, std::max(kFewestPerSlab, kSlabBytes / (sizeClass * kGrain)));
    void* block = list.back();
    list.pop_back();
    VOLLEY_UNPOISON(block, sizeClass * kGrain);
    return block;
}

void FreePooled(void* block, std::size_t size) noexcept {
    if (block == nullptr) return;
    const std::size_t sizeClass = ClassOf(size);
    if (sizeClass >= kClasses) {
        ::operator delete(block);
        return;
    }
    // Past the end of the thread the lists are gone; the block stays in its slab.
    if (listsGone) return;
    std::vector<void*>& list = freeLists.lists[sizeClass];
    try {
        list.push_back(block);  // room is kept, unless the block came from another thread
    } catch (...) {
        return;  // no room to keep it: it stays in its slab unused
    }
    VOLLEY_POISON(block, sizeClass * kGrain);
}

// Free blocks the scene has not counted on yet serve first (see SceneReservations).
void AddPooled(std::size_t size, std::size_t count) {
    const std::size_t sizeClass = ClassOf(size);
    if (sizeClass >= kClasses || listsGone || count == 0) return;
    const std::size_t free = freeLists.lists[sizeClass].size();
    std::size_t& promised = freeLists.promised[sizeClass];
    const std::size_t unpromised = free > promised ? free - promised : 0;
    if (count > unpromised) AddSlab(sizeClass, count - unpromised);
    promised += count;
}

}  // namespace volley::platform

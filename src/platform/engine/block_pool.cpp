#include "platform/engine/block_pool.h"

#include <array>
#include <new>
#include <vector>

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

// Set once the thread's lists are torn down; a plain flag outlives them.
thread_local bool listsGone = false;

struct FreeLists {
    std::array<std::vector<void*>, kClasses> lists;
    ~FreeLists() {
        listsGone = true;
        for (std::size_t sizeClass = 0; sizeClass < kClasses; ++sizeClass) {
            for (void* block : lists[sizeClass]) {
                VOLLEY_UNPOISON(block, sizeClass * kGrain);
                ::operator delete(block);
            }
            lists[sizeClass].clear();
        }
    }
};

thread_local FreeLists freeLists;

std::size_t ClassOf(std::size_t size) { return (size + kGrain - 1) / kGrain; }

}  // namespace

void* AllocatePooled(std::size_t size) {
    const std::size_t sizeClass = ClassOf(size);
    if (sizeClass >= kClasses || listsGone) return ::operator new(size);
    std::vector<void*>& list = freeLists.lists[sizeClass];
    if (list.empty()) return ::operator new(sizeClass * kGrain);
    void* block = list.back();
    list.pop_back();
    VOLLEY_UNPOISON(block, sizeClass * kGrain);
    return block;
}

void FreePooled(void* block, std::size_t size) noexcept {
    if (block == nullptr) return;
    const std::size_t sizeClass = ClassOf(size);
    // Past the end of the thread (a static torn down late) the lists are gone.
    if (sizeClass >= kClasses || listsGone) {
        ::operator delete(block);
        return;
    }
    std::vector<void*>& list = freeLists.lists[sizeClass];
    try {
        list.push_back(block);
    } catch (...) {
        ::operator delete(block);  // no room to keep it: give it back
        return;
    }
    VOLLEY_POISON(block, sizeClass * kGrain);
}

}  // namespace volley::platform

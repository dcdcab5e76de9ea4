#include <array>
#include <cstdlib>
#include <new>
#include <vector>

#include "platform/engine/routine.h"

namespace volley::platform {
namespace {

// Sizes round up to 64 bytes; frames larger than the biggest class come
// from the heap as usual.
constexpr std::size_t kGrain = 64;
constexpr std::size_t kClasses = 32;

struct FreeLists {
    std::array<std::vector<void*>, kClasses> lists;
    ~FreeLists() {
        for (auto& list : lists) {
            for (void* frame : list) ::operator delete(frame);
        }
    }
};

thread_local FreeLists freeLists;

std::size_t ClassOf(std::size_t size) { return (size + kGrain - 1) / kGrain; }

}  // namespace

void* AllocateRoutineFrame(std::size_t size) {
    const std::size_t sizeClass = ClassOf(size);
    if (sizeClass >= kClasses) return ::operator new(size);
    std::vector<void*>& list = freeLists.lists[sizeClass];
    if (list.empty()) return ::operator new(sizeClass * kGrain);
    void* frame = list.back();
    list.pop_back();
    return frame;
}

void FreeRoutineFrame(void* frame, std::size_t size) noexcept {
    const std::size_t sizeClass = ClassOf(size);
    if (sizeClass >= kClasses) {
        ::operator delete(frame);
        return;
    }
    std::vector<void*>& list = freeLists.lists[sizeClass];
    try {
        list.push_back(frame);
    } catch (...) {
        ::operator delete(frame);  // no room to keep it: give it back
    }
}

}  // namespace volley::platform

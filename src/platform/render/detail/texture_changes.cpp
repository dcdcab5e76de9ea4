#include "platform/render/detail/texture_changes.h"

#include <algorithm>
#include <mutex>
#include <unordered_map>

namespace volley::platform {
namespace {

std::mutex guard;
uint64_t changes = 0;
// The count at each texture's last change, and at the last unnamed one's; a
// texture made where a freed one was gets a later count than the freed one's.
std::unordered_map<const SDL_Texture*, uint64_t> lastChangeOf;
uint64_t lastUnnamed = 0;

}  // namespace

uint64_t TextureChanges() {
    std::lock_guard lock(guard);
    return changes;
}

void NoteTextureChange(const SDL_Texture* texture) {
    std::lock_guard lock(guard);
    ++changes;
    if (texture == nullptr) {
        lastUnnamed = changes;
    } else {
        lastChangeOf[texture] = changes;
    }
}

uint64_t TextureChangesOf(const SDL_Texture* texture) {
    std::lock_guard lock(guard);
    const auto found = lastChangeOf.find(texture);
    return std::max(lastUnnamed, found == lastChangeOf.end() ? uint64_t{0} : found->second);
}

}  // namespace volley::platform

/*
 * One process-wide atomic count, so callers share a total; relaxed order keeps it exact but
 * publishes no pixel data.
 */
#include "platform/render/texture_changes.h"

#include <atomic>

namespace volley::platform {
namespace {

std::atomic<uint64_t> changes{0};

}  // namespace

uint64_t TextureChanges() { return changes.load(std::memory_order_relaxed); }
void NoteTextureChange() { changes.fetch_add(1, std::memory_order_relaxed); }

}  // namespace volley::platform

#include "engine/detail/registry.h"

#include <atomic>
#include <vector>

namespace volley::platform {
namespace {
// The worlds alive now; a run has one, a test a few at most.
std::vector<HandleTables*>& LiveTables() {
    static std::vector<HandleTables*> live;
    return live;
}

}  // namespace

uint32_t Registry::NewWorldNumber() {
    // Spread out, so a world's number does not look like a small count
    // sitting next to an index in memory.
    static std::atomic<uint32_t> made{0};
    uint32_t number = 0;
    while (number == 0) number = WorldOfStamp((++made) * 0x9E3779B1u);
    return number;
}

void Registry::Open(HandleTables& tables) { LiveTables().push_back(&tables); }

void Registry::Close(HandleTables& tables) {
    std::erase(LiveTables(), &tables);
    lastFound_ = nullptr;
}

HandleTables* Registry::Search(uint32_t world) {
    for (HandleTables* tables : LiveTables()) {
        if (tables->number != world) continue;
        lastFound_ = tables;
        return tables;
    }
    return nullptr;
}

}  // namespace volley::platform

#include "platform/engine/registry.h"

#include <algorithm>
#include <atomic>
#include <vector>

#include "platform/engine/spare_storage.h"

namespace volley::platform {
namespace {
thread_local CloneRemap* activeRemap = nullptr;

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
    while (number == 0) number = (++made) * 0x9E3779B1u;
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

CloneRemap::CloneRemap() : previous_(activeRemap) {
    activeRemap = this;
    objects_.Borrow();
    components_.Borrow();
}

// Remaps nest like a stack: the outer one becomes active again here, so they must be destroyed in
// reverse order of construction.
CloneRemap::~CloneRemap() {
    activeRemap = previous_;
    objects_.GiveBack();
    components_.GiveBack();
}

void CloneRemap::Table::Map(SlotId from, SlotId to) {
    entries_.push_back({from.Packed(), to});
    sorted_ = entries_.size() < 2;
}

SlotId CloneRemap::Table::Lookup(SlotId id) {
    if (entries_.empty()) return id;
    auto byFrom = [](const Entry& a, const Entry& b) { return a.from < b.from; };
    if (!sorted_) {
        std::sort(entries_.begin(), entries_.end(), byFrom);
        sorted_ = true;
    }
    const Entry key{id.Packed(), {}};
    auto found = std::lower_bound(entries_.begin(), entries_.end(), key, byFrom);
    // lower_bound finds the first entry not below the key, so the equality test is what leaves ids
    // outside the cloned tree unchanged.
    return found != entries_.end() && found->from == key.from ? found->to : id;
}

// Tables not in use wait in the spare storage, storage and all.
void CloneRemap::Table::Borrow() { entries_ = SpareStorage<Entry>::Take(); }

void CloneRemap::Table::GiveBack() { SpareStorage<Entry>::Give(entries_); }

SlotId CloneRemap::RemapObject(SlotId id) {
    return activeRemap ? activeRemap->objects_.Lookup(id) : id;
}

SlotId CloneRemap::RemapComponent(SlotId id) {
    return activeRemap ? activeRemap->components_.Lookup(id) : id;
}

}  // namespace volley::platform

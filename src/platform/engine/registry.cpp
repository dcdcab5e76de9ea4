/*
 * Holds the process-wide tables in which handles are looked up, and redirects handle ids during a
 * clone. Constructing a CloneRemap makes it the active one for its thread; until it is destroyed,
 * RemapObject and RemapComponent translate ids through its tables. With none active they return
 * the id unchanged.
 */
#include "platform/engine/registry.h"

#include <algorithm>

#include "platform/engine/spare_storage.h"

namespace volley::platform {
namespace {
thread_local CloneRemap* activeRemap = nullptr;
}

SlotTable<GameObject>& Registry::Objects() {
    static SlotTable<GameObject> objects;
    return objects;
}

SlotTable<Component>& Registry::Components() {
    static SlotTable<Component> components;
    return components;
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

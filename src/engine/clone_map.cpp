/*
 * Translates a source id to its copy's id by binary search over tables that Seal sorts once all
 * pairs are in, handing back unchanged an id that has no entry.
 */
#include "engine/clone_map.h"

#include <algorithm>
#include <tuple>

namespace volley::platform {
namespace {

auto Key(SlotId id) { return std::tuple(id.world, id.index, id.generation); }

}  // namespace

void CloneMap::Seal() {
    objects_.Sort();
    components_.Sort();
}

void CloneMap::Clear() {
    objects_.Clear();
    components_.Clear();
    moved_ = false;
}

void CloneMap::Table::Sort() {
    std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) { return Key(a.from) < Key(b.from); });
}

const CloneMap::Table::Entry* CloneMap::Table::Find(SlotId id) const {
    // The search needs the order Sort made with this same key; on unsorted entries it could miss
    // an id that is there.
    auto found = std::lower_bound(entries_.begin(), entries_.end(), id,
                                  [](const Entry& entry, SlotId key) { return Key(entry.from) < Key(key); });
    return found != entries_.end() && found->from == id ? &*found : nullptr;
}

SlotId CloneMap::Table::Lookup(SlotId id) const {
    const Entry* found = Find(id);
    return found != nullptr ? found->to : id;
}

bool CloneMap::Table::Has(SlotId id) const { return Find(id) != nullptr; }

}  // namespace volley::platform

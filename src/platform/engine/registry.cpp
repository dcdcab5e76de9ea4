#include "platform/engine/registry.h"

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

CloneRemap::CloneRemap() : previous_(activeRemap) { activeRemap = this; }
CloneRemap::~CloneRemap() { activeRemap = previous_; }

SlotId CloneRemap::Lookup(const std::unordered_map<uint64_t, SlotId>& map, SlotId id) {
    auto found = map.find(id.Packed());
    return found == map.end() ? id : found->second;
}

SlotId CloneRemap::RemapObject(SlotId id) {
    return activeRemap ? Lookup(activeRemap->objects_, id) : id;
}

SlotId CloneRemap::RemapComponent(SlotId id) {
    return activeRemap ? Lookup(activeRemap->components_, id) : id;
}

}  // namespace volley::platform

#pragma once

#include <unordered_map>

#include "platform/engine/slot_table.h"

namespace volley::platform {

class GameObject;
class Component;

// Every live object and component, by handle. Process-wide, because handles
// are plain values that scene data copies around freely.
class Registry {
public:
    static SlotTable<GameObject>& Objects();
    static SlotTable<Component>& Components();
};

// While a tree is cloned, handles copied into the clone that point inside the
// original tree are redirected to the matching copy; all others are kept.
class CloneRemap {
public:
    CloneRemap();
    ~CloneRemap();
    CloneRemap(const CloneRemap&) = delete;
    CloneRemap& operator=(const CloneRemap&) = delete;

    void MapObject(SlotId from, SlotId to) { objects_[from.Packed()] = to; }
    void MapComponent(SlotId from, SlotId to) { components_[from.Packed()] = to; }

    static SlotId RemapObject(SlotId id);
    static SlotId RemapComponent(SlotId id);

private:
    static SlotId Lookup(const std::unordered_map<uint64_t, SlotId>& map, SlotId id);

    std::unordered_map<uint64_t, SlotId> objects_;
    std::unordered_map<uint64_t, SlotId> components_;
    CloneRemap* previous_;
};

}  // namespace volley::platform

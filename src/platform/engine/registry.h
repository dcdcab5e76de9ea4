#pragma once

#include <cstdint>
#include <vector>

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
// The tables keep their storage from one clone to the next.
class CloneRemap {
public:
    CloneRemap();
    ~CloneRemap();
    CloneRemap(const CloneRemap&) = delete;
    CloneRemap& operator=(const CloneRemap&) = delete;

    // Each id is mapped once per clone.
    void MapObject(SlotId from, SlotId to) { objects_.Map(from, to); }
    void MapComponent(SlotId from, SlotId to) { components_.Map(from, to); }

    static SlotId RemapObject(SlotId id);
    static SlotId RemapComponent(SlotId id);

private:
    struct Entry {
        uint64_t from;
        SlotId to;
    };
    // Sorted on the first lookup after a change: a clone maps everything
    // first and then looks up many times.
    class Table {
    public:
        void Map(SlotId from, SlotId to);
        SlotId Lookup(SlotId id);
        void Borrow();
        void GiveBack();

    private:
        std::vector<Entry> entries_;
        bool sorted_ = true;
    };

    Table objects_;
    Table components_;
    CloneRemap* previous_;
};

}  // namespace volley::platform

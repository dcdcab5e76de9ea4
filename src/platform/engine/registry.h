#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/slot_table.h"

namespace volley::platform {

class GameObject;
class Component;

// One world's live objects and components, by handle.
struct HandleTables {
    explicit HandleTables(uint32_t worldNumber) : number(worldNumber), objects(worldNumber), components(worldNumber) {}
    HandleTables(const HandleTables&) = delete;
    HandleTables& operator=(const HandleTables&) = delete;

    uint32_t number;
    SlotTable<GameObject> objects;
    SlotTable<Component> components;
};

// Where a handle finds its world's tables. Handles are plain values that
// scene data copies around freely, so each carries its world's number and is
// looked up among the worlds alive now; one of a world that is gone finds
// nothing.
class Registry {
public:
    // A number no world of this run has had before.
    static uint32_t NewWorldNumber();
    static void Open(HandleTables& tables);
    static void Close(HandleTables& tables);

    static GameObject* FindObject(SlotId id) {
        HandleTables* tables = TablesOf(id.world);
        return tables != nullptr ? tables->objects.Find(id) : nullptr;
    }
    static Component* FindComponent(SlotId id) {
        HandleTables* tables = TablesOf(id.world);
        return tables != nullptr ? tables->components.Find(id) : nullptr;
    }

private:
    static HandleTables* TablesOf(uint32_t world) {
        HandleTables* last = lastFound_;
        return last != nullptr && last->number == world ? last : Search(world);
    }
    static HandleTables* Search(uint32_t world);

    // Nearly every look-up is in the world looked up last. Handles are used
    // on the game thread only.
    static inline HandleTables* lastFound_ = nullptr;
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

#pragma once

#include <cstdint>

#include "engine/detail/slot_table.h"

namespace volley::platform {

class GameObject;
class Component;

// One world's live objects and components, by handle.
struct HandleTables {
    explicit HandleTables(uint32_t worldNumber) : number(worldNumber), objects(worldNumber), components(ComponentStamp(worldNumber)) {}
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
    // A number no world of this run has had before; even (see ComponentStamp).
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
    static HandleTables* TablesOf(uint32_t stamp) {
        const uint32_t world = WorldOfStamp(stamp);
        HandleTables* last = lastFound_;
        return last != nullptr && last->number == world ? last : Search(world);
    }
    static HandleTables* Search(uint32_t world);

    // Nearly every look-up is in the world looked up last. Handles are used
    // on the game thread only.
    static inline HandleTables* lastFound_ = nullptr;
};

}  // namespace volley::platform

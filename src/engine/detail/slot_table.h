#pragma once

#include <cstddef>
#include <vector>

#include "engine/handle.h"

namespace volley::platform {

// Generational slots holding non-owning pointers; freed slots are reused.
// Ids carry the table's world number and find nothing in another world's table.
template <class T>
class SlotTable {
public:
    explicit SlotTable(uint32_t world) : world_(world) {}

    SlotId Add(T* item) {
        uint32_t index;
        if (!free_.empty()) {
            index = free_.back();
            free_.pop_back();
        } else {
            index = static_cast<uint32_t>(slots_.size());
            slots_.push_back({});
            // Room to free every slot, so removing never asks the heap.
            if (free_.capacity() < slots_.capacity()) free_.reserve(slots_.capacity());
        }
        Slot& slot = slots_[index];
        slot.item = item;
        return {index, slot.generation, world_};
    }

    void Set(SlotId id, T* item) {
        if (Valid(id)) slots_[id.index].item = item;
    }

    void Remove(SlotId id) {
        if (!Valid(id)) return;
        Slot& slot = slots_[id.index];
        slot.item = nullptr;
        ++slot.generation;
        if (slot.generation == 0) slot.generation = 1;
        free_.push_back(id.index);
    }

    // Room for `more` items beyond those held now, made ahead of a busy moment.
    void Reserve(size_t more) {
        const size_t wanted = slots_.size() - free_.size() + more;
        if (wanted > slots_.capacity()) slots_.reserve(wanted);
        if (free_.capacity() < slots_.capacity()) free_.reserve(slots_.capacity());
    }

    T* Find(SlotId id) const { return Valid(id) ? slots_[id.index].item : nullptr; }

    void Clear() {
        for (uint32_t i = 0; i < slots_.size(); ++i) {
            if (slots_[i].item != nullptr) Remove({i, slots_[i].generation, world_});
        }
    }

private:
    struct Slot {
        T* item = nullptr;
        uint32_t generation = 1;
    };

    bool Valid(SlotId id) const {
        return id.world == world_ && id.generation != 0 && id.index < slots_.size() &&
               slots_[id.index].generation == id.generation;
    }

    uint32_t world_;
    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
};

}  // namespace volley::platform

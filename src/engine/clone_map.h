#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "engine/object_ref.h"

namespace volley::platform {

// How a clone points the copies' handles. The rule: a handle into the cloned
// tree maps to the matching copy; a handle outside it is kept.
//
// Copying a handle never remaps it. Each component type lists the handle
// fields it holds in one override the clone calls on the copy, its base's
// included:
//     void MapHandles(const CloneMap& map) override {
//         Base::MapHandles(map);
//         map(target, partner, marks);
//     }
// Vectors, deques, arrays and optionals are mapped item by item. A structure of the
// component's own that holds handles lists them the same way in its own
// `void MapHandles(const CloneMap&)`. A structure shared through a
// shared_ptr (one table for every copy) follows the same rule: it stays
// shared while none of its handles point into the tree, and otherwise the
// copy gets a copy of it of its own, mapped. A handle captured inside a
// function is no field and is kept; hold it as a field to have it mapped.
// Debug builds check every copy for an unlisted handle into the tree.
class CloneMap {
public:
    // Each source id is mapped once per clone, all before the first look-up.
    void MapObject(SlotId from, SlotId to) { objects_.Map(from, to); }
    void MapComponent(SlotId from, SlotId to) { components_.Map(from, to); }
    void Seal();
    // Empties the map for the next clone, keeping its storage.
    void Clear();

    SlotId Object(SlotId id) const { return objects_.Lookup(id); }
    SlotId Component(SlotId id) const { return components_.Lookup(id); }
    // Whether the id is one of the cloned tree's objects or components.
    bool Inside(SlotId id) const { return objects_.Has(id) || components_.Has(id); }

    void operator()(ObjectRef& handle) const { Point(handle, ObjectRef(Object(handle.Id()))); }
    template <class T>
    void operator()(Ref<T>& handle) const {
        Point(handle, Ref<T>(Component(handle.Id())));
    }
    template <class T>
    void operator()(std::vector<T>& items) const {
        for (T& item : items) (*this)(item);
    }
    template <class T>
    void operator()(std::deque<T>& items) const {
        for (T& item : items) (*this)(item);
    }
    template <class T, std::size_t N>
    void operator()(std::array<T, N>& items) const {
        for (T& item : items) (*this)(item);
    }
    template <class T>
    void operator()(std::optional<T>& maybe) const {
        if (maybe) (*this)(*maybe);
    }
    template <class T>
    void operator()(std::shared_ptr<const T>& shared) const;
    template <class T>
        requires requires(T& structure, const CloneMap& map) { structure.MapHandles(map); }
    void operator()(T& structure) const {
        structure.MapHandles(*this);
    }
    template <class First, class Second, class... Rest>
    void operator()(First& first, Second& second, Rest&... rest) const {
        (*this)(first);
        (*this)(second);
        ((*this)(rest), ...);
    }

private:
    // Sorted once the map is sealed: a clone maps everything first and then
    // looks up many times.
    class Table {
    public:
        void Map(SlotId from, SlotId to) { entries_.push_back({from, to}); }
        void Sort();
        void Clear() { entries_.clear(); }
        SlotId Lookup(SlotId id) const;
        bool Has(SlotId id) const;

    private:
        struct Entry {
            SlotId from;
            SlotId to;
        };
        const Entry* Find(SlotId id) const;
        std::vector<Entry> entries_;
    };

    template <class Handle>
    void Point(Handle& handle, const Handle& mapped) const {
        if (mapped == handle) return;
        handle = mapped;
        moved_ = true;
    }

    Table objects_;
    Table components_;
    mutable bool moved_ = false;  // whether a handle was pointed elsewhere, for shared structures
};

template <class T>
void CloneMap::operator()(std::shared_ptr<const T>& shared) const {
    if (shared == nullptr) return;
    const bool movedBefore = moved_;
    moved_ = false;
    T own = *shared;
    (*this)(own);
    if (moved_) shared = std::make_shared<const T>(std::move(own));
    moved_ = movedBefore || moved_;
}

}  // namespace volley::platform

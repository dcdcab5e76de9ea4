/*
 * Stores emptied objects and picks one for each new object. Shells lie either in a list for the
 * source object they were copied from or in one of the room lists, chosen by what their own lists
 * can hold. Take and Keep both try the source's list before the room list. The counts of shells
 * made drive the capacity of these lists, so that giving a shell back needs no allocation.
 */
#include "platform/engine/spare_shells.h"

#include <algorithm>

#include "platform/engine/game_object.h"

namespace volley::platform {
namespace {

// Reserves half as much again: 100 shells made give room for 150, so the next 50 need no new
// storage.
void MakeRoom(std::vector<std::unique_ptr<GameObject>>& shells, std::size_t made) {
    if (shells.capacity() < made) shells.reserve(made + made / 2);
}

}  // namespace

// Three components with children give 3 + 6 = 9; eight without children give 5, the list shared by
// five and more.
std::size_t SpareShells::RoomOf(std::size_t components, bool forChildren) {
    return std::min(components, kComponentRooms - 1) + (forChildren ? kComponentRooms : 0);
}

std::size_t SpareShells::RoomOf(const GameObject& shell) {
    return RoomOf(shell.components_.capacity(), shell.children_.capacity() > 0);
}

SpareShells::SetAsideFor* SpareShells::For(uint64_t source) {
    if (source == 0) return nullptr;
    for (SetAsideFor& entry : setAside_) {
        if (entry.source == source) return &entry;
    }
    return nullptr;
}

// Only a shell of the same room serves: a copy never takes one with room
// for a bigger object, and a childless one never takes one with room for
// children.
std::unique_ptr<GameObject> SpareShells::Take(uint64_t source, std::size_t components, std::size_t children) {
    SetAsideFor* entry = For(source);
    if (entry != nullptr && !entry->shells.empty()) return TakeLast(entry->shells);
    auto& shells = byRoom_[RoomOf(components, children > 0)];
    for (std::size_t i = shells.size(); i-- > 0;) {
        // Shells in the shared list for five or more differ in capacity, and children are sorted
        // only by some or none, so both are compared here.
        if (shells[i]->components_.capacity() < components || shells[i]->children_.capacity() < children) continue;
        std::swap(shells[i], shells.back());
        if (entry != nullptr) CountMade(source);  // it comes back set aside
        return TakeLast(shells);
    }
    return nullptr;
}

std::unique_ptr<GameObject> SpareShells::TakeLast(std::vector<std::unique_ptr<GameObject>>& shells) {
    std::unique_ptr<GameObject> shell = std::move(shells.back());
    shells.pop_back();
    return shell;
}

void SpareShells::Keep(std::unique_ptr<GameObject> shell) {
    // Room was made by CountMade and SetAside.
    if (SetAsideFor* entry = For(shell->copiedFrom_)) {
        entry->shells.push_back(std::move(shell));
        return;
    }
    byRoom_[RoomOf(*shell)].push_back(std::move(shell));
}

void SpareShells::SetAside(uint64_t source, std::vector<std::unique_ptr<GameObject>>& shells) {
    SetAsideFor* entry = For(source);
    if (entry == nullptr) entry = &setAside_.emplace_back(SetAsideFor{source, {}, 0});
    // A running total rather than what lies here now, since shells in use come back to this list
    // too.
    entry->made += shells.size();
    MakeRoom(entry->shells, entry->made);
    for (auto& shell : shells) {
        shell->copiedFrom_ = source;
        entry->shells.push_back(std::move(shell));
    }
    shells.clear();
}

void SpareShells::ReleaseSetAside() {
    for (SetAsideFor& entry : setAside_) {
        // Capacity is made before the shells move. Shells still in use will find no entry for
        // their source when they return, so they too end up in a room list.
        made_ += entry.made;
        for (auto& room : byRoom_) MakeRoom(room, made_);
        for (auto& shell : entry.shells) {
            shell->copiedFrom_ = 0;
            byRoom_[RoomOf(*shell)].push_back(std::move(shell));
        }
    }
    setAside_.clear();
}

void SpareShells::CountMade(uint64_t source, std::size_t shells) {
    if (SetAsideFor* entry = For(source)) {
        entry->made += shells;
        MakeRoom(entry->shells, entry->made);
    }
    made_ += shells;
    // Which room a shell will return to is not known here, so each list gets capacity for all of
    // them.
    for (auto& room : byRoom_) MakeRoom(room, made_);
}

std::size_t SpareShells::Size() const {
    std::size_t size = 0;
    for (const auto& room : byRoom_) size += room.size();
    for (const auto& entry : setAside_) size += entry.shells.size();
    return size;
}

}  // namespace volley::platform

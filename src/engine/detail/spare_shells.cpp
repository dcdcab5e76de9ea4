#include "engine/detail/spare_shells.h"

#include <algorithm>
#include <cstdint>

#include "engine/game_object.h"

namespace volley::platform {
namespace {

void MakeRoom(std::vector<std::unique_ptr<GameObject>>& shells, std::size_t made) {
    if (shells.capacity() < made) shells.reserve(made + made / 2);
}

}  // namespace

std::size_t SpareShells::RoomOf(std::size_t components, bool forChildren) {
    return std::min(components, kComponentRooms - 1) + (forChildren ? kComponentRooms : 0);
}

// A shell's room is fixed when it is made, from the room its lists have.
void SpareShells::NoteRoom(GameObject& shell) {
    const std::size_t room = RoomOf(shell.components_.capacity(), shell.children_.capacity() > 0);
    shell.shellRoom_ = static_cast<uint8_t>(room);
    MakeRoom(byRoom_[room], ++madeFor_[room]);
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
// children. Of those that fit, the snuggest: a piece with two children
// leaves the shell with room for three to the boss that needs it, or every
// boss would make a shell of its own.
std::unique_ptr<GameObject> SpareShells::Take(uint64_t source, std::size_t components, std::size_t children) {
    SetAsideFor* entry = For(source);
    if (entry != nullptr && !entry->shells.empty()) return TakeLast(entry->shells);
    auto& shells = byRoom_[RoomOf(components, children > 0)];
    std::size_t best = shells.size(), bestSlack = SIZE_MAX;
    for (std::size_t i = shells.size(); i-- > 0 && bestSlack > 0;) {
        const std::size_t componentRoom = shells[i]->components_.capacity(), childRoom = shells[i]->children_.capacity();
        if (componentRoom < components || childRoom < children) continue;
        const std::size_t slack = (componentRoom - components) + (childRoom - children);
        if (slack < bestSlack) {
            best = i;
            bestSlack = slack;
        }
    }
    if (best == shells.size()) return nullptr;
    std::swap(shells[best], shells.back());
    if (entry != nullptr) CountSetAside(*entry, 1);  // it comes back set aside
    return TakeLast(shells);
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
    byRoom_[shell->shellRoom_].push_back(std::move(shell));
}

void SpareShells::SetAside(uint64_t source, std::vector<std::unique_ptr<GameObject>>& shells) {
    SetAsideFor* entry = For(source);
    if (entry == nullptr) entry = &setAside_.emplace_back(SetAsideFor{source, {}, 0});
    CountSetAside(*entry, shells.size());
    for (auto& shell : shells) {
        shell->copiedFrom_ = source;
        entry->shells.push_back(std::move(shell));
    }
    shells.clear();
}

// Every shell was counted in its room when it was made, so the rooms have
// space for them all.
void SpareShells::ReleaseSetAside() {
    for (SetAsideFor& entry : setAside_) {
        for (auto& shell : entry.shells) {
            shell->copiedFrom_ = 0;
            byRoom_[shell->shellRoom_].push_back(std::move(shell));
        }
    }
    setAside_.clear();
}

void SpareShells::CountMade(GameObject& shell, uint64_t source) {
    if (SetAsideFor* entry = For(source)) CountSetAside(*entry, 1);
    NoteRoom(shell);
}

void SpareShells::CountSetAside(SetAsideFor& entry, std::size_t shells) {
    entry.made += shells;
    MakeRoom(entry.shells, entry.made);
}

std::size_t SpareShells::Size() const {
    std::size_t size = 0;
    for (const auto& room : byRoom_) size += room.size();
    for (const auto& entry : setAside_) size += entry.shells.size();
    return size;
}

}  // namespace volley::platform

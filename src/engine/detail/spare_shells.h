#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace volley::platform {

class GameObject;

// Shells of destroyed objects, kept for the next objects made. Shells made
// ahead for a template's objects are set aside for copies of those objects;
// the rest are sorted by the room they were made with: how many components
// and whether children. A copy takes a shell with room for its parts, so
// filling it asks the heap for nothing. A shell always goes back to the room
// it was made for, whatever its object grew to: one made bare and filled
// later (a wave's group) serves the next bare object, so each room holds no
// more shells than were ever alive at once from it.
class SpareShells {
public:
    // A shell for a copy of `source` (a packed object id, 0 for none) with
    // room for `components` and `children`; empty when none is kept. An
    // object whose parts are not known yet (0, 0, 0) takes only a shell with
    // no room kept, so one made room for a template stays for its copies.
    std::unique_ptr<GameObject> Take(uint64_t source, std::size_t components, std::size_t children);
    // Back to the copies of the object it was copied from, if shells are set
    // aside for those, else to its room.
    void Keep(std::unique_ptr<GameObject> shell);
    // Sets shells aside for copies of `source`: kept ones taken out, or
    // fresh ones counted made.
    void SetAside(uint64_t source, std::vector<std::unique_ptr<GameObject>>& shells);
    // Shells set aside join the rest (their templates are gone with a scene).
    void ReleaseSetAside();
    // Counts `shell`, made fresh for a copy of `source` (0 for none) with the
    // room its lists have now, so keeping every shell there is never asks the
    // heap.
    void CountMade(GameObject& shell, uint64_t source);
    std::size_t Size() const;

private:
    struct SetAsideFor {
        uint64_t source;
        std::vector<std::unique_ptr<GameObject>> shells;
        std::size_t made = 0;
    };
    // Room for 0 ... 5 or more components, each without and with room for children.
    static constexpr std::size_t kComponentRooms = 6;
    static constexpr std::size_t kRooms = 2 * kComponentRooms;
    static std::size_t RoomOf(std::size_t components, bool forChildren);
    static std::unique_ptr<GameObject> TakeLast(std::vector<std::unique_ptr<GameObject>>& shells);
    SetAsideFor* For(uint64_t source);
    void CountSetAside(SetAsideFor& entry, std::size_t shells);
    void NoteRoom(GameObject& shell);

    std::array<std::vector<std::unique_ptr<GameObject>>, kRooms> byRoom_;
    std::array<std::size_t, kRooms> madeFor_{};  // shells made with each room
    std::vector<SetAsideFor> setAside_;
};

}  // namespace volley::platform

#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace volley::platform {

// Slot index plus generation plus the world that issued it: a handle stays
// small, once its slot is reused the generation no longer matches, so it
// tests empty instead of reaching a stranger, and a handle of one world never
// finds anything in another.
struct SlotId {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0 is never issued: a default id is empty
    uint32_t world = 0;       // the issuing world's number, odd for a component; 0 is none

    constexpr bool operator==(const SlotId&) const = default;
    // Unique within the issuing world.
    constexpr uint64_t Packed() const { return (uint64_t{generation} << 32) | index; }
};

// A world's number is even; its components' ids carry it with the lowest bit
// set, so an object's id and a component's never look alike, not even to a
// table of the other kind.
constexpr uint32_t ComponentStamp(uint32_t world) { return world | 1u; }
constexpr uint32_t WorldOfStamp(uint32_t stamp) { return stamp & ~1u; }

// Calling through a handle whose object is gone.
class DeadHandleError : public std::logic_error {
public:
    explicit DeadHandleError(const std::string& what) : std::logic_error(what) {}
};

// Changing the object tree where the engine cannot allow it.
class StructureError : public std::logic_error {
public:
    explicit StructureError(const std::string& what) : std::logic_error(what) {}
};

}  // namespace volley::platform

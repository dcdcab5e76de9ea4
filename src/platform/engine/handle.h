#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace volley::platform {

// Slot index plus generation: a handle stays small, and once its slot is
// reused the generation no longer matches, so it tests empty instead of
// reaching a stranger.
struct SlotId {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0 is never issued: a default id is empty

    constexpr bool operator==(const SlotId&) const = default;
    constexpr uint64_t Packed() const { return (uint64_t{generation} << 32) | index; }
};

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

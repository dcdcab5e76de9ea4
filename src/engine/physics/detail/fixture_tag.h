#pragma once

// Only the physics adapter includes this (and with it Box2D).
#include "engine/handle.h"
#include "platform/physics/box2d.h"

namespace volley::platform {

// A fixture carries the id of the collider that made it and its body the
// number of the world both belong to, so a contact can be traced back to a
// component through a handle rather than a pointer.
// (The browser build widens that field where pointers are 32 bits.)
using FixtureTag = decltype(b2FixtureUserData::pointer);
static_assert(sizeof(FixtureTag) >= sizeof(uint64_t), "a fixture's user data must hold a whole id");
inline FixtureTag PackColliderId(SlotId id) { return static_cast<FixtureTag>(id.Packed()); }
inline SlotId UnpackColliderId(FixtureTag packed, uint32_t world) {
    uint64_t bits = packed;
    return {static_cast<uint32_t>(bits & 0xffffffffu), static_cast<uint32_t>(bits >> 32), ComponentStamp(world)};
}
inline uintptr_t PackWorldNumber(SlotId id) { return WorldOfStamp(id.world); }
inline SlotId ColliderIdOf(b2Fixture& fixture) {
    const auto world = static_cast<uint32_t>(fixture.GetBody()->GetUserData().pointer);
    return UnpackColliderId(fixture.GetUserData().pointer, world);
}

}  // namespace volley::platform

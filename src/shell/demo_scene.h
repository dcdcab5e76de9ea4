#pragma once

#include "platform/engine/world.h"
#include "platform/math_types.h"

namespace volley::shell {

// The engine's showcase until the game's own scenes exist: a field of
// blocks sinking towards the bottom zone, a shooter firing balls at them,
// sparks where they hit, presses that pulse a block, and a top band with a
// progress bar and a pause button.
void BuildDemoScene(platform::World& world);

// Colours of the showcase that screenshots are checked against.
namespace demo_look {
inline constexpr platform::Color kWall = platform::Color::FromBytes(44, 62, 124);
inline constexpr platform::Color kTopBand = platform::Color::FromBytes(12, 19, 46);
inline constexpr platform::Color kBarBack = platform::Color::FromBytes(30, 42, 88);
// The field's deep navy at the bottom, which the background fades into.
inline constexpr platform::Color kFieldBottom = platform::Color::FromBytes(8, 12, 32);
}  // namespace demo_look

}  // namespace volley::shell

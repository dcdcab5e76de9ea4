#pragma once

#include "platform/engine/world.h"
#include "platform/math_types.h"
#include "shell/look.h"

namespace volley::shell {

// The engine's showcase until the game's own scenes exist: a field of
// blocks sinking towards the bottom zone, a shooter firing balls at them,
// sparks where they hit, presses that pulse a block, and a top band with a
// progress bar and a pause button.
void BuildDemoScene(platform::World& world);

// Colours of the showcase that screenshots are checked against.
namespace demo_look {
inline constexpr platform::Color kWall = look::kWall;
inline constexpr platform::Color kTopBand = look::kTopBand;
inline constexpr platform::Color kBarBack = look::kBarBack;
inline constexpr platform::Color kFieldBottom = look::kFieldBottom;
}  // namespace demo_look

}  // namespace volley::shell

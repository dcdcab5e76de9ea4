#pragma once

#include <optional>

#include "platform/math_types.h"
#include "shell/dump/player_view.h"

namespace volley::autoplay {

// The block that threatens most: the lowest, and among blocks about as low,
// the one with most blocks around it.
std::optional<shell::SeenBlock> MostThreatening(const shell::PlayerView& view);

// Where a finger can hold to aim the shooter at `target`: on the line from
// the shooter through the target, above the band that never steers, and on
// neither a block (a press there hits the block instead) nor the interface.
std::optional<platform::Vec2> AimPoint(const shell::PlayerView& view, platform::Vec2 target);

// Where a tap lands on `block` without touching the interface, if anywhere.
std::optional<platform::Vec2> TapPoint(const shell::PlayerView& view, const shell::SeenBlock& block);

}  // namespace volley::autoplay

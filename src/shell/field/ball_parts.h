#pragma once

#include "engine/world.h"

namespace volley::shell {

// What every ball is made of, in the menu's demo field as in the game.

// The soft halo drawn just behind the ball.
void AddBallGlow(platform::World& world, platform::ObjectRef ball);

// A fast body (checked as a bullet, so it never skips through a block)
// without gravity or spin, and a circle that keeps the ball's speed through
// every bounce. Balls pass through each other.
void AddBallBody(platform::ObjectRef ball);

}  // namespace volley::shell

#pragma once

#include "platform/engine/world.h"

namespace volley::shell {

// The engine's showcase until the game's own scenes exist.
void BuildDemoScene(platform::World& world);

}  // namespace volley::shell

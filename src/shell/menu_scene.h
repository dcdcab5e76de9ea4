#pragma once

#include "platform/engine/world.h"

namespace volley::shell {

// The "Menu" scene until the full main menu exists: a calm title screen with
// the game's name and one big PLAY button that loads "Game".
void BuildMenuScene(platform::World& world);

}  // namespace volley::shell

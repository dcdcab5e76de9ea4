#pragma once

#include "engine/world.h"
#include "shell/content/game_content.h"

namespace volley::shell {

// The "Menu" scene: the main menu over a calm field, its panels (upgrades,
// tutorial, settings, reset, loading) and, when a run opens on it, the splash.
void BuildMenuScene(platform::World& world, const GameContent& content);

}  // namespace volley::shell

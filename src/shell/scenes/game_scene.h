#pragma once

#include "engine/world.h"
#include "shell/content/game_content.h"

namespace volley::shell {

// The game scene "Game": the scene's single-instance classes first, then the
// battlefield and the heads-up display wired into them.
void BuildGameScene(platform::World& world, const GameContent& content);

// Writes what the live scene has counted but not yet saved (quest progress,
// the level bar's count),
// for the app to call as it goes to the background, before the store flushes.
void KeepProgressBeforeAway();

}  // namespace volley::shell

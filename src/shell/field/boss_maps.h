#pragma once

#include <vector>

#include "engine/world.h"
#include "shell/content/game_content.h"

namespace volley::shell {

// The block maps of the boss waves, one template per map of the content
// file: a wave group that sinks like a normal one, whose children are the
// map's blocks, the boss among them carrying BossModifier.
std::vector<platform::ObjectRef> BuildBossMaps(platform::World& world, const GameContent& content);

}  // namespace volley::shell

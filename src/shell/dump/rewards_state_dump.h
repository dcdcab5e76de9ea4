#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/engine.h"

namespace volley::shell {

// Quests and ball skins, in every scene that has them: "quests" ([{"id",
// "progression", "goal", "unlocked", "collected"}] in list order),
// "questBadge" (quests ready to collect), "activeBallId", "ownedSkins" (ids)
// and "skinPrices" ({id: short form}) of the skins the shop offers.
void AddRewardsState(nlohmann::json& state, platform::Engine& engine);

}  // namespace volley::shell

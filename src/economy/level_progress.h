#pragma once

#include <cstdint>
#include <string>

#include "foundations/decimal_value.h"

namespace volley {

// Destroyed blocks that fill the bar at `level`.
int32_t BlocksToUpgrade(int32_t level);
// Paid when the bar reaches `newLevel`.
DecimalValue LevelUpBonus(int32_t newLevel);
// Progress a block lost at the bottom costs: a tenth of the target, truncated.
int32_t BoundaryLossCost(int32_t allBlocksToUpgrade);
// How fast wave groups sink at `level`, in world units a second.
float BlockSpeedAt(int32_t level);
// The player level as every screen shows it: "LEVEL  3".
std::string LevelCaption(int32_t level);
// The stored player level ("CURRENT_LEVEL", 1 until the first level-up).
int32_t StoredLevel();

}  // namespace volley

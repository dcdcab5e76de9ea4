#pragma once

#include <cstdint>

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

}  // namespace volley

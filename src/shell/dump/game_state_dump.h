#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/engine.h"

namespace volley::shell {

// The live state of the game scene for --dump-state: clock, money and its
// labels, level bar, waves, boosts, the six tracks (value, level, price) and
// the shooter's balls. Decimal amounts are strings in their text form.
nlohmann::json GameStateDump(platform::Engine& engine);

// The run's record in full, for the progress samples of balancing tools:
// every boss wave's outcome, game overs by wave, and money by source.
nlohmann::json PlayRecordState();

}  // namespace volley::shell

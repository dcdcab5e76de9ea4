#pragma once

#include <nlohmann/json_fwd.hpp>

namespace volley::shell {

// The boosts owned and the two prices of the boost shop, in any scene with
// one: "boosts" ({"penta", "tap", "halfLife", "destroyAll"}), "moneyPack" and
// "destroyAllPrice" (decimal text).
void AddBoostState(nlohmann::json& state);

}  // namespace volley::shell

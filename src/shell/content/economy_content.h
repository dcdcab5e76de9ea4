#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "economy/economy_rules.h"

namespace volley::shell {

// Reads the content file's "economy" section: every field must be there,
// known and within its range. A wrong one stops the read with a ContentError
// that names the file and the field ("economy.tracks.ballDamage.basePrice").
EconomyRules ReadEconomy(const nlohmann::json& root, const std::string& fileName);

}  // namespace volley::shell

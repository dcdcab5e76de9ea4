#pragma once

#include <nlohmann/json_fwd.hpp>

namespace volley::shell {

// "advert" (the advert on screen, or null) and "adverts" (what the services
// have ready and how many adverts were shown and paid), in any scene.
void AddAdvertState(nlohmann::json& state);

// "offlineIncome" (the last amount offered, as shown) and "lastLogin" (the
// stored time of the last counted opening of the game scene).
void AddOfflineState(nlohmann::json& state);

}  // namespace volley::shell

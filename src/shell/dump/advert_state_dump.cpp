/*
 * Adds advert and offline-income facts to a JSON object that the caller owns. Each function writes
 * all its keys on every call: where the advert manager, the statistics or the stored time is
 * absent, the value is null, false, 0 or empty text. A reader of the dump can therefore rely on
 * the keys being there.
 */
#include "shell/dump/advert_state_dump.h"

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "economy/statistics.h"
#include "foundations/saved_keys.h"
#include "foundations/saved_values.h"
#include "platform/settings_store.h"
#include "services/ads_manager.h"
#include "services/rewards_type.h"

namespace volley::shell {
namespace {

// The switch has no default, so a compiler can warn when a new reward lacks a case; a value
// outside the enum ends at "unknown".
const char* RewardName(RewardsType reward) {
    switch (reward) {
        case RewardsType::MoneyPack: return "MoneyPack";
        case RewardsType::TapBooster: return "TapBooster";
        case RewardsType::PentaEarnings: return "PentaEarnings";
        case RewardsType::DoubleMoney: return "DoubleMoney";
        case RewardsType::DestroyAllBlocks: return "DestroyAllBlocks";
        case RewardsType::HalfLifeBlocks: return "HalfLifeBlocks";
        case RewardsType::UseDestroyAllBlocks: return "UseDestroyAllBlocks";
        case RewardsType::UseHalfLifeBlocks: return "UseHalfLifeBlocks";
        case RewardsType::OfflineDoubleMoney: return "OfflineDoubleMoney";
    }
    return "unknown";
}

}  // namespace

void AddAdvertState(nlohmann::json& state) {
    const AdsManager* ads = AdsManager::THIS.Get();
    // Null stays in place unless the manager exists and an advert is playing.
    state["advert"] = nullptr;
    if (ads && ads->Playing()) {
        state["advert"] = {{"service", ads->Playing()->service}, {"reward", RewardName(ads->Playing()->reward)}};
    }
    state["adverts"] = {
        {"primaryLoaded", ads != nullptr && ads->IsPrimaryRewardedVideoReady()},
        {"fallbackReady", ads != nullptr && ads->GetRewardedFallbackReady()},
        {"shown", ads ? ads->ShownCount() : 0},
        {"paid", ads ? ads->PaidCount() : 0},
    };
}

void AddOfflineState(nlohmann::json& state) {
    state["offlineIncome"] = Statistics::_instance ? Statistics::_instance->OfflineIncomeOffered() : "";
    const std::optional<std::string> lastLogin = LoadSavedText(platform::Settings(), SavedKeys::OLD_LOGIN_TIME);
    // A time that was never stored becomes null, which a reader can tell apart from stored text.
    state["lastLogin"] = lastLogin ? nlohmann::json(*lastLogin) : nullptr;
}

}  // namespace volley::shell

#include "rewards/boost_shop_controller.h"

namespace volley {

void BoostShopController::OnStart() { THIS = Self<BoostShopController>(); }

void BoostShopController::DoubleMoneyOfUpgrade() { currentReward = RewardsType::DoubleMoney; }

void BoostShopController::DoubleMoneyOffline() { currentReward = RewardsType::OfflineDoubleMoney; }

void BoostShopController::AddQuestProgress(Level::Type type, int32_t amount) {
    for (const platform::Ref<Level>& quest : levels) {
        // An entry whose object is gone no longer counts.
        if (quest && quest->type == type) quest->progression += amount;
    }
}

void AddQuestProgressIfPresent(Level::Type type, int32_t amount) {
    if (BoostShopController::THIS) BoostShopController::THIS->AddQuestProgress(type, amount);
}

}  // namespace volley

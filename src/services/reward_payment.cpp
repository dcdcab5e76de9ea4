#include "services/reward_payment.h"

#include "foundations/clock_holders.h"
#include "platform/engine/game_api.h"
#include "rewards/boost_shop_controller.h"

namespace volley {

RewardsType CurrentRewardRequest() {
    return BoostShopController::THIS ? BoostShopController::THIS->currentReward : RewardsType::MoneyPack;
}

bool PayThroughBoostShop(RewardsType reward) {
    if (!BoostShopController::THIS) return false;
    BoostShopController& shop = *BoostShopController::THIS;
    shop.currentReward = reward;
    shop.ShowReward();
    return true;
}

void HoldClockForAdvert() { platform::Time::Hold(holders::kAdvert); }

// A panel that is still open keeps its own hold, so the game stays frozen behind it.
void ReleaseClockForAdvert() { platform::Time::Release(holders::kAdvert); }

}  // namespace volley

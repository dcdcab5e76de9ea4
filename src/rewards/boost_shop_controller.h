#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/component.h"
#include "rewards/level.h"
#include "rewards/rewards_type.h"

namespace volley {

// Owner of the boosts, the advert rewards and the quest list. Only the parts
// that the game scene's economy needs so far live here: the quest list and
// the advert requests of the level-up and offline-income panels.
class BoostShopController : public platform::Behaviour<BoostShopController> {
public:
    static inline platform::Ref<BoostShopController> THIS;

    RewardsType currentReward = RewardsType::MoneyPack;
    std::vector<platform::Ref<Level>> levels;  // the quest list

    void OnStart() override;

    // Advert requests. They only note the reward for now: showing the video
    // and paying it belong to the advert front, which calls in later.
    void DoubleMoneyOfUpgrade();
    void DoubleMoneyOffline();

    // Adds `amount` to every quest of `type` in the list.
    void AddQuestProgress(Level::Type type, int32_t amount);
};

// The one-line counting call: does nothing when no BoostShopController is live.
void AddQuestProgressIfPresent(Level::Type type, int32_t amount);

}  // namespace volley

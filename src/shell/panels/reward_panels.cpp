#include "shell/panels/reward_panels.h"

#include "rewards/boost_shop_controller.h"
#include "rewards/quest_tracker.h"
#include "shell/panels/ball_shop_rows.h"
#include "shell/panels/quest_rows.h"

namespace volley::shell {

void FillRewardPanels(platform::UiBuilder& ui, platform::World& world, const platform::Ref<BoostShopController>& shop,
                      platform::ObjectRef questsCard, platform::ObjectRef ballShopCard, const GameContent& content) {
    // The entries live on the shop's object, which stays on while the panel is hidden.
    shop->levels = BuildQuestRows(ui, world, questsCard, shop->ObjectHandle(), content);
    QuestTrackerOf(shop);
    BuildBallShopRows(ui, ballShopCard, content);
}

}  // namespace volley::shell

/*
 * Builds the quests card without rows and gives its root to the shop, which also handles the close
 * press; the caller gets the inner card, because rows belong there and not on the root.
 */
#include "shell/panels/quests_panel.h"

#include "engine/game_object.h"
#include "engine/ui/ui_builder.h"
#include "rewards/boost_shop_controller.h"
#include "shell/look/hud_kit.h"

namespace volley::shell {

platform::ObjectRef BuildQuestsPanel(platform::UiBuilder& ui, platform::ObjectRef area,
                                     const platform::Ref<BoostShopController>& shop) {
    platform::UiCard panel = hud::PanelCard(ui, area, {1000, 1480}, "QUESTS", "quests", "quests.close",
                                            [shop] { shop->CloseQuestPanel(); });
    panel.root->SetName("QuestsPanel");
    shop->questsPanel = panel.root;
    return panel.card;
}

}  // namespace volley::shell

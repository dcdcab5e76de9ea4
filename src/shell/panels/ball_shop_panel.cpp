/*
 * Builds the ball shop's titled card, ties its close button to the shop controller and gives that
 * controller the panel's root, while the caller gets the inner card to fill with rows.
 */
#include "shell/panels/ball_shop_panel.h"

#include "engine/game_object.h"
#include "engine/ui/ui_builder.h"
#include "rewards/boost_shop_controller.h"
#include "shell/look/hud_kit.h"

namespace volley::shell {

platform::ObjectRef BuildBallShopPanel(platform::UiBuilder& ui, platform::ObjectRef area,
                                     const platform::Ref<BoostShopController>& shop) {
    platform::UiCard panel = hud::PanelCard(ui, area, {1000, 1300}, "BALLS", "ballShop", "balls.close",
                                            [shop] { shop->CloseBallShopPanle(); });
    panel.root->SetName("BallShopPanel");
    shop->ballShopPanel = panel.root;
    return panel.card;
}

}  // namespace volley::shell

/*
 * Decides every frame, from the live shop's count, which one of a boost's two buttons is shown.
 */
#include "rewards/boost_button_controller.h"

#include "engine/game_api.h"
#include "widgets/scene_widgets.h"

namespace volley {

void BoostButtonController::OnFrame() {
    // With no live shop CountOf is not called and the get button shows.
    const bool usable = platform::Scenes::Active() == "Game" && BoostShopController::THIS &&
                        BoostShopController::THIS->CountOf(boost) >= 1;
    SetShown(useButton, usable);
    SetShown(purchaseButton, !usable);
}

}  // namespace volley

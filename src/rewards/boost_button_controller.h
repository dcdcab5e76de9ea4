#pragma once

#include "engine/component.h"
#include "rewards/boost_shop_controller.h"

namespace volley {

// Switches a boost's use and get buttons: use while one is owned in the game
// scene, get otherwise. It follows the owned count itself, not a label's text.
class BoostButtonController : public platform::Behaviour<BoostButtonController> {
public:
    platform::ObjectRef useButton;
    platform::ObjectRef purchaseButton;
    platform::Ref<platform::UiText> countText;
    void MapHandles(const platform::CloneMap& map) override { map(useButton, purchaseButton, countText); }
    BoostKind boost = BoostKind::PentaEarnings;

    void OnFrame() override;
};

}  // namespace volley

/*
 * Asks canBuy on every frame and recolours the button; without a button or a callback nothing is
 * touched.
 */
#include "shell/look/afford_tint.h"

#include "engine/game_object.h"
#include "engine/ui/ui_button.h"

namespace volley::shell {

void AffordTint::OnFrame() {
    auto button = Object().GetComponent<platform::UiButton>();
    if (button && canBuy) button->SetNormalColor(canBuy() ? platform::Color::Orange() : platform::Color::Gray());
}

}  // namespace volley::shell

/*
 * Flips the panel's own active flag; without a holder nothing happens.
 */
#include "shell/look/settings_button.h"

#include "engine/game_object.h"

namespace volley {

void SettingsButton::ChangeState() {
    if (holder) holder->SetActive(!holder->ActiveSelf());
}

}  // namespace volley

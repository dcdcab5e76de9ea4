/*
 * Reads the chosen timer from the GameManager on every frame and shows the pill only while it is
 * above zero; without a manager it stays hidden.
 */
#include "shell/hud/boost_timer_label.h"

#include <cmath>

#include "battlefield/game_manager.h"
#include "widgets/scene_widgets.h"

namespace volley::shell {

void BoostTimerLabel::OnFrame() {
    float left = 0;
    if (GameManager::_instance) {
        left = timer == Timer::PentaEarnings ? GameManager::_instance->boostTime : GameManager::_instance->tapBoostTime;
    }
    const bool inForce = left > 0;
    SetShown(pill, inForce);
    // Rounded up, so 0.2 seconds left still reads 1s.
    if (inForce) SetLabel(label, caption + std::to_string(static_cast<int>(std::ceil(left))) + "s");
}

}  // namespace volley::shell

#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/engine.h"

namespace volley::shell {

// The live state of the menu scene for --dump-state: the stored money and
// levels the menu shows, the loading bar, the sound switch, the tutorial's
// page, the reset dialog's page, and the save code's cards while open.
nlohmann::json MenuStateDump(platform::Engine& engine);

// "sound": whether sound is on, in either scene.
void AddSound(nlohmann::json& state);

}  // namespace volley::shell

#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/engine.h"

namespace volley::shell {

// What the player sees of the interface, in every scene: "buttons" (ids of
// the buttons shown, sorted), "buttonRects" (each one's [left, bottom, width,
// height] in window pixels), "panels" (open panels, sorted), "clockHolders"
// (who freezes play now, sorted), "toasts" (every message shown so far).
void AddInterfaceState(nlohmann::json& state, platform::Engine& engine);

}  // namespace volley::shell

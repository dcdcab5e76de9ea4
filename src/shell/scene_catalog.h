#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "platform/engine/engine.h"

namespace volley::shell {

// Every scene the game can load by name.
void RegisterScenes(platform::SceneDirector& scenes);
// The scene a plain start opens.
std::string DefaultSceneName();
// The live state for --dump-state, as one JSON object.
nlohmann::json DumpState(platform::Engine& engine);

}  // namespace volley::shell

#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace volley::shell {

// Every scene the game can load by name.
void RegisterScenes(platform::SceneDirector& scenes);
// The content file the scenes are built from.
std::filesystem::path GameContentFile();
// The same with another content file (tests).
void RegisterScenes(platform::SceneDirector& scenes, const std::filesystem::path& contentFile);
// The names RegisterScenes gives, for the help text.
std::vector<std::string> SceneNames();
// The scene a plain start opens.
std::string DefaultSceneName();
// The live state for --dump-state: one JSON object on one line.
std::string DumpState(platform::Engine& engine);

}  // namespace volley::shell

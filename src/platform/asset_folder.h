#pragma once

#include <filesystem>

namespace volley::platform {

// Where the game's content files are: $VOLLEY_ASSETS, else assets/ beside
// the program, else the source tree's assets/ of a development build.
std::filesystem::path AssetFolder();

}  // namespace volley::platform

#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace volley::platform {

// The per-user folder the game keeps its store and log in; made if missing.
// Returns nothing (and says why in `error`) when it cannot be made.
std::optional<std::filesystem::path> PrepareDataFolder(const std::optional<std::filesystem::path>& requested,
                                                       std::string& error);

}  // namespace volley::platform

#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/settings_file_lock.h"

namespace volley::platform {

// The per-user folder the game keeps its store and log in; made if missing.
// Without `requested` it is the system's folder for the game's data (on Linux
// ~/.local/share/volley/), where an earlier build's save is moved first
// (older_data_folder.h). Returns nothing (and says why in `error`) when it cannot be made.
std::optional<std::filesystem::path> PrepareDataFolder(const std::optional<std::filesystem::path>& requested,
                                                       std::string& error);

// Takes the lock of the folder's settings file (SettingsFileLock) at start,
// so a second copy of the game on the same folder is refused before anything
// else starts; the store holds it from then on. Empty, with the reason in
// `error`, when another copy holds it or the system refuses the lock. A
// folder that cannot hold the file gives a lock that holds nothing: no copy
// can write there.
std::optional<SettingsFileLock> LockDataFolder(const std::filesystem::path& folder, std::string& error);

}  // namespace volley::platform

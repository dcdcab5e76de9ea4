#pragma once

#include <filesystem>

#include "platform/settings_file_lock.h"

namespace volley::app {

// `volley --export-save FILE` and `--import-save FILE`: the data folder's
// saved state to and from a file holding its save code, the text the
// settings' EXPORT shows and IMPORT takes. Both print what the state holds
// and return the exit code; a code that is refused changes nothing. `lock`
// is the settings file's, taken at start.
int ExportSave(const std::filesystem::path& dataFolder, const std::filesystem::path& file,
               platform::SettingsFileLock lock);
int ImportSave(const std::filesystem::path& dataFolder, const std::filesystem::path& file,
               platform::SettingsFileLock lock);

}  // namespace volley::app

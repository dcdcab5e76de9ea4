#pragma once

#include <filesystem>

#include "foundations/saved_keys.h"
#include "platform/sqlite_settings_store.h"

namespace volley::app::testing {

// Fills `data` as the data folder of a player who has closed the tutorial
// before, so the first wave comes in at once.
inline std::filesystem::path ReturningPlayer(const std::filesystem::path& data) {
    platform::SqliteSettingsStore store(data);
    store.SetInt(SavedKeys::FIRST_LAUNCH, 1);
    store.Save();
    return data;
}

}  // namespace volley::app::testing

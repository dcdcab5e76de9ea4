/*
 * Settles which folder holds the game's data, creates it if needed, and locks the settings file
 * inside it. PrepareDataFolder comes first, since LockDataFolder takes the folder as given. Both
 * return nothing on failure and put a message for the user in `error`.
 */
#include "platform/data_folder.h"

#include <SDL.h>

#include "platform/browser_storage.h"
#include "platform/detail/older_data_folder.h"
#include "platform/sqlite_settings_store.h"

namespace volley::platform {
namespace {

std::optional<std::filesystem::path> UserFolder() {
#ifdef __EMSCRIPTEN__
    return BrowserDataFolder();
#else
    // No organisation folder: the game's own name once (~/.local/share/volley/).
    char* path = SDL_GetPrefPath("", "volley");
    if (path == nullptr) return std::nullopt;
    std::filesystem::path folder(path);
    SDL_free(path);
    return MoveOlderDataFolder(folder);
#endif
}

}  // namespace

std::optional<std::filesystem::path> PrepareDataFolder(const std::optional<std::filesystem::path>& requested,
                                                       std::string& error) {
    // UserFolder runs only when no folder was requested, so a requested one never causes an older
    // data folder to be moved.
    std::optional<std::filesystem::path> folder = requested ? requested : UserFolder();
    if (!folder) {
        error = std::string("no per-user data folder: ") + SDL_GetError() + "; pass --data-dir DIR";
        return std::nullopt;
    }
    std::error_code code;
    // The return value is ignored because it is false for a folder that already exists; only
    // `code` tells of a failure.
    std::filesystem::create_directories(*folder, code);
    if (code || !std::filesystem::is_directory(*folder)) {
        error = "cannot use data folder '" + folder->string() + "': " +
                (code ? code.message() : std::string("not a directory"));
        return std::nullopt;
    }
    return folder;
}

std::optional<SettingsFileLock> LockDataFolder(const std::filesystem::path& folder, std::string& error) {
    SettingsFileLock lock = SettingsFileLock::Take(folder / SqliteSettingsStore::kFileName);
    switch (lock.Outcome()) {
        case SettingsFileLock::State::Held:
        // No settings file yet is no obstacle: the caller gets the lock object back in that state
        // too.
        case SettingsFileLock::State::NoFile: return lock;
        case SettingsFileLock::State::HeldElsewhere:
            error = "another copy of the game is already running on the data folder '" + folder.string() +
                    "'; close it first, or pass another --data-dir";
            return std::nullopt;
        // Leaves the switch for the general message below, which adds the lock's own error.
        case SettingsFileLock::State::Failed: break;
    }
    error = "cannot lock the settings file in the data folder '" + folder.string() + "': " + lock.Error();
    return std::nullopt;
}

}  // namespace volley::platform

#include "platform/data_folder.h"

#include <SDL.h>

#include "platform/browser_storage.h"

namespace volley::platform {
namespace {

std::optional<std::filesystem::path> UserFolder() {
#ifdef __EMSCRIPTEN__
    return BrowserDataFolder();
#else
    char* path = SDL_GetPrefPath("volley", "volley");
    if (path == nullptr) return std::nullopt;
    std::filesystem::path folder(path);
    SDL_free(path);
    return folder;
#endif
}

}  // namespace

std::optional<std::filesystem::path> PrepareDataFolder(const std::optional<std::filesystem::path>& requested,
                                                       std::string& error) {
    std::optional<std::filesystem::path> folder = requested ? requested : UserFolder();
    if (!folder) {
        error = std::string("no per-user data folder: ") + SDL_GetError() + "; pass --data-dir DIR";
        return std::nullopt;
    }
    std::error_code code;
    std::filesystem::create_directories(*folder, code);
    if (code || !std::filesystem::is_directory(*folder)) {
        error = "cannot use data folder '" + folder->string() + "': " +
                (code ? code.message() : std::string("not a directory"));
        return std::nullopt;
    }
    return folder;
}

}  // namespace volley::platform

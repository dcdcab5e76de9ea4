/*
 * Picks the content folder from three places in order; an empty VOLLEY_ASSETS counts as unset, and
 * only the folder beside the program is checked for existence.
 */
#include "platform/asset_folder.h"

#include <SDL.h>

#include <cstdlib>

namespace volley::platform {

std::filesystem::path AssetFolder() {
    if (const char* override = std::getenv("VOLLEY_ASSETS"); override != nullptr && *override != '\0') {
        return override;
    }
    if (char* base = SDL_GetBasePath()) {
        std::filesystem::path beside = std::filesystem::path(base) / "assets";
        SDL_free(base);
        std::error_code ignored;
        if (std::filesystem::is_directory(beside, ignored)) return beside;
    }
    return VOLLEY_SOURCE_ASSETS;
}

}  // namespace volley::platform

#pragma once

#ifdef __EMSCRIPTEN__

#include <filesystem>

namespace volley::platform {

// In the browser the data folder is a folder the page mounts on the
// browser's persistent storage (IndexedDB) and fills from it before the
// game starts (web/page.js). Files written there live in memory until
// synced back.
std::filesystem::path BrowserDataFolder();

// Copies what changed in the data folder to the browser's storage, in the
// background. A sync asked for while one runs follows it, so the last state
// always lands.
void SyncBrowserStorage();

}  // namespace volley::platform

#endif

/*
 * Copies the in-memory data folder to browser storage through Emscripten's FS.syncfs, one sync at
 * a time, with the state kept on the page's Module object.
 */
#include "platform/browser_storage.h"

#ifdef __EMSCRIPTEN__

#include <emscripten.h>

namespace volley::platform {

std::filesystem::path BrowserDataFolder() { return "/volley-data"; }

// Calls made during a sync only set one flag, so five of them lead to a single further run.
void SyncBrowserStorage() {
    // clang-format off
    EM_ASM({
        const state = Module.volleyStorage || (Module.volleyStorage = {running: false, again: false});
        if (state.running) { state.again = true; return; }
        const run = () => {
            state.running = true;
            state.again = false;
            FS.syncfs(false, (error) => {
                state.running = false;
                if (error) console.error("ERROR: saving progress in the browser failed: " + error);
                if (state.again) run();
            });
        };
        run();
    });
    // clang-format on
}

}  // namespace volley::platform

#endif

/*
 * Tells before a window is opened whether a Linux desktop session names a display, and words the
 * advice for when none is there. On other platforms the check is compiled out and reports nothing
 * missing.
 */
#include "app/display_check.h"

#include <cstdlib>

// Only a Linux desktop names its display in the environment.
#if defined(__linux__) && !defined(__ANDROID__) && !defined(__EMSCRIPTEN__)
#define VOLLEY_DISPLAY_IN_ENVIRONMENT 1
#endif

namespace volley::app {
namespace {

#ifdef VOLLEY_DISPLAY_IN_ENVIRONMENT
// A variable that is present but empty counts as not set.
bool Set(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}
#endif

}  // namespace

std::optional<std::string> MissingDisplay() {
#ifdef VOLLEY_DISPLAY_IN_ENVIRONMENT
    // One of the three is enough. Only their presence is tested, so a stale display name still
    // passes.
    if (!Set("DISPLAY") && !Set("WAYLAND_DISPLAY") && !Set("SDL_VIDEODRIVER")) {
        return "no display was found (neither DISPLAY nor WAYLAND_DISPLAY is set, nor SDL_VIDEODRIVER to pick "
               "another video driver); " + NoDisplayAdvice();
    }
#endif
    return std::nullopt;
}

std::string NoDisplayAdvice() {
    return "run the game under Xvfb (xvfb-run -a scripts/play, or xvfb-run -a volley ...) "
           "or with no window (--headless --frames N)";
}

}  // namespace volley::app

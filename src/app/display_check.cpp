#include "app/display_check.h"

#include <cstdlib>

namespace volley::app {
namespace {

bool Set(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

}  // namespace

std::optional<std::string> MissingDisplay() {
#if defined(__linux__) && !defined(__ANDROID__) && !defined(__EMSCRIPTEN__)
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

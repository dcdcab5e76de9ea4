#pragma once

#include <optional>
#include <string>

namespace volley::app {

// Why a window run would play unseen here, or none. Without a display SDL
// falls back to drawing off screen, and the game would run invisibly until
// killed; a run that asks for such a driver (SDL_VIDEODRIVER) is let be.
std::optional<std::string> MissingDisplay();

// How to play without a display.
std::string NoDisplayAdvice();

}  // namespace volley::app

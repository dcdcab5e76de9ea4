#pragma once

#include "app/command_line.h"

namespace volley::app {

// Opens the data folder, the log and the settings store, builds the first
// scene and runs the chosen loop. Returns the process exit code.
int RunGame(const LaunchOptions& options);

}  // namespace volley::app

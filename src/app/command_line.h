#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "autoplay/style.h"
#include "engine/local_clock.h"
#include "shell/scenes/advert_mode.h"

namespace volley::app {

using shell::AdvertMode;

struct LaunchOptions {
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::string> scene;
    bool headless = false;
    std::optional<int64_t> frames;
    std::optional<uint64_t> seed;
    int windowWidth = 540;
    int windowHeight = 960;
    std::optional<std::filesystem::path> screenshot;
    std::optional<std::filesystem::path> inputScript;
    std::optional<autoplay::Style> autoplay;
    std::optional<std::filesystem::path> samples;
    std::optional<std::filesystem::path> content;  // instead of the shipped content file
    std::optional<platform::LocalDateTime> now;  // the local clock's start
    AdvertMode adverts = AdvertMode::Both;
    bool dumpState = false;
    bool reportFps = false;
    bool uncapped = false;
    bool help = false;
    // Move the saved state out of or into the data folder as a save code, and exit.
    std::optional<std::filesystem::path> exportSave;
    std::optional<std::filesystem::path> importSave;
};

struct CommandLineError {
    std::string message;
};

std::variant<LaunchOptions, CommandLineError> ParseCommandLine(const std::vector<std::string>& args);
std::string UsageText();

}  // namespace volley::app

// Writes what the page needs to install as an app, into the folder given:
// the icons (192 and 512 pixels, and a maskable 512) painted by the game's
// own picture code, and the web app manifest, with the colours of the game's
// look. scripts/web runs it with every browser build.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

#include "platform/render/app_icon.h"
#include "shell/look/look.h"

namespace {

using volley::platform::Color;

// Channels are expected in 0 to 1, since nothing here clamps them; alpha is left out of the
// result.
std::string Hex(Color color) {
    // The cast truncates, so adding a half first rounds to the nearest byte: 0.5 gives 127.5 + 0.5
    // = 128, or 80 in hex, and 1 gives 255.
    auto byte = [](float channel) { return int(channel * 255.f + 0.5f); };
    // Room for '#', six hex digits and the terminating null.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", byte(color.r), byte(color.g), byte(color.b));
    return text;
}

// Shared by the icons and the manifest, which takes its theme colour from top and its background
// colour from bottom, so a change here reaches both.
const volley::platform::AppIconColors kColors{
    .top = volley::shell::look::kTopBand,
    .bottom = volley::shell::look::kFieldBottom,
    .ball = volley::shell::look::kBall,
    .ballGlow = volley::shell::look::kBallGlow,
    .square = Color::FromBytes(255, 206, 84),
    .triangle = Color::FromBytes(255, 72, 96),
};

// Joins the JSON by hand and escapes nothing, so text added here must hold no bare quotes or
// backslashes. The icon names and sizes must match what main saves.
std::string Manifest() {
    // Ends without a comma: the caller puts commas between entries, as JSON allows none after the
    // last.
    auto entry = [](const char* file, int size, const char* purpose) {
        return std::string("    {\"src\": \"") + file + "\", \"sizes\": \"" + std::to_string(size) + "x" +
               std::to_string(size) + "\", \"type\": \"image/png\", \"purpose\": \"" + purpose + "\"}";
    };
    return "{\n"
           "  \"name\": \"Volley\",\n"
           "  \"short_name\": \"Volley\",\n"
           "  \"description\": \"An idle ball shooter: steer, break the blocks, grow stronger.\",\n"
           "  \"id\": \"./\",\n"
           "  \"start_url\": \"./\",\n"
           "  \"scope\": \"./\",\n"
           "  \"display\": \"standalone\",\n"
           "  \"orientation\": \"portrait\",\n"
           "  \"theme_color\": \"" + Hex(kColors.top) + "\",\n"
           "  \"background_color\": \"" + Hex(kColors.bottom) + "\",\n"
           "  \"icons\": [\n" +
           entry("icon-192.png", 192, "any") + ",\n" + entry("icon-512.png", 512, "any") + ",\n" +
           entry("icon-maskable-512.png", 512, "maskable") + "\n  ]\n}\n";
}

}  // namespace

// Exits with 0 when all was written, 1 when a write failed and 2 on wrong usage.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_app_files FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    // The first icon that fails skips the rest, yet the manifest is still attempted below.
    bool written = volley::platform::SaveAppIcon(folder / "icon-192.png", 192, false, kColors) &&
                   volley::platform::SaveAppIcon(folder / "icon-512.png", 512, false, kColors) &&
                   volley::platform::SaveAppIcon(folder / "icon-maskable-512.png", 512, true, kColors);
    std::ofstream manifest(folder / "manifest.webmanifest");
    manifest << Manifest();
    // Keeps an earlier icon failure even when the manifest went well; a manifest that could not be
    // opened fails here too.
    written = written && manifest.good();
    if (!written) std::cerr << "make_app_files: cannot write into " << folder << "\n";
    return written ? 0 : 1;
}

/*
 * Locates the game's font file and opens it through SDL_ttf, once for each pixel size asked for.
 * FindGameFont tries the program's own fonts folder before the system folders and throws if none
 * has the file. FontLibrary keeps each opened size until it is destroyed, so the pointers AtSize
 * returns must not be closed by callers or outlive the library.
 */
#include "platform/render/font_library.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <vector>
#include <stdexcept>
#include <string>
#include <utility>

namespace volley::platform {
namespace {

constexpr const char* kFontName = "DejaVuSans-Bold.ttf";

std::vector<std::filesystem::path> FontCandidates() {
    std::vector<std::filesystem::path> places;
    // SDL may not know the program's folder and return null; then only the system folders are
    // tried. The string is SDL's allocation, hence SDL_free.
    if (char* base = SDL_GetBasePath()) {
        places.push_back(std::filesystem::path(base) / "fonts" / kFontName);
        SDL_free(base);
    }
    for (const char* folder : {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu-sans-fonts",
                               "/usr/share/fonts/dejavu", "/usr/share/fonts/TTF", "/usr/local/share/fonts"}) {
        places.push_back(std::filesystem::path(folder) / kFontName);
    }
    return places;
}

}  // namespace

std::filesystem::path FindGameFont() {
    std::vector<std::filesystem::path> places = FontCandidates();
    std::string looked;
    for (const auto& place : places) {
        std::error_code error;
        // With an error code, a folder that cannot be read counts as a miss instead of throwing
        // and ending the search.
        if (std::filesystem::is_regular_file(place, error)) return place;
        looked += "\n  " + place.string();
    }
    throw std::runtime_error(std::string("the game font ") + kFontName +
                             " was not found (install fonts-dejavu-core); looked in:" + looked);
}

FontLibrary::FontLibrary(std::filesystem::path fontFile) : file_(std::move(fontFile)) {
    // Counted by SDL_ttf, so several libraries may live at once.
    if (TTF_Init() != 0) throw std::runtime_error(std::string("cannot start SDL_ttf: ") + TTF_GetError());
}

FontLibrary::~FontLibrary() {
    // Fonts must be closed while SDL_ttf is still running, so this comes before TTF_Quit.
    for (auto& [size, font] : fonts_) TTF_CloseFont(font);
    TTF_Quit();
}

TTF_Font* FontLibrary::AtSize(int pixelSize) {
    auto found = fonts_.find(pixelSize);
    if (found != fonts_.end()) return found->second;
    TTF_Font* font = TTF_OpenFont(file_.string().c_str(), pixelSize);
    // Throwing before the font is stored keeps a failed size out of the map, so a later call tries
    // again.
    if (!font) {
        throw std::runtime_error("cannot open font " + file_.string() + " at " + std::to_string(pixelSize) +
                                 " px: " + TTF_GetError());
    }
    fonts_.emplace(pixelSize, font);
    return font;
}

}  // namespace volley::platform

/*
 * Finds a font file on disk and opens it at the pixel sizes asked for. FindFont picks the path,
 * Bytes reads that file once, and AtSize opens each size from those bytes and keeps it until the
 * library is destroyed.
 */
#include "platform/render/detail/font_library.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace volley::platform {
namespace {

// SDL_GetBasePath may give null, and then only the face's listed folders are tried. The string it
// returns belongs to the caller, hence SDL_free.
std::vector<std::filesystem::path> Candidates(const FontFace& face) {
    std::vector<std::filesystem::path> places;
    if (char* base = SDL_GetBasePath()) {
        places.push_back(std::filesystem::path(base) / "fonts" / face.file);
        SDL_free(base);
    }
    for (const auto& folder : face.folders) places.push_back(folder / face.file);
    return places;
}

// Larger than any text of a 1080 x 2400 screen.
constexpr std::size_t kSizesKept = 512;

}  // namespace

const std::vector<FontFace>& GameFontFaces() {
    static const std::vector<FontFace> faces{
        {"LeagueSpartan-Bold.otf", "fonts-league-spartan",
         {"/usr/share/fonts/opentype/league-spartan", "/usr/share/fonts/OTF", "/usr/local/share/fonts"}},
        {"DejaVuSans-Bold.ttf", "fonts-dejavu-core",
         {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu-sans-fonts", "/usr/share/fonts/dejavu",
          "/usr/share/fonts/TTF", "/usr/local/share/fonts"}},
    };
    return faces;
}

// Each place for one face is tried before the next face, so a fallback face wins only when the
// earlier one is nowhere. The error_code form makes an unreadable folder count as not found
// instead of throwing.
std::filesystem::path FindFont(const std::vector<FontFace>& faces) {
    std::string looked, packages;
    for (const FontFace& face : faces) {
        for (const auto& place : Candidates(face)) {
            std::error_code error;
            if (std::filesystem::is_regular_file(place, error)) return place;
            looked += "\n  " + place.string();
        }
        packages += (packages.empty() ? "" : " or ") + face.package;
    }
    throw std::runtime_error("no game font was found (install " + packages + "); looked in:" + looked);
}

std::filesystem::path FindGameFont() { return FindFont(GameFontFaces()); }

FontLibrary::FontLibrary(std::filesystem::path fontFile) : file_(std::move(fontFile)), bySize_(kSizesKept, nullptr) {
    // Counted by SDL_ttf, so several libraries may live at once.
    if (TTF_Init() != 0) throw std::runtime_error(std::string("cannot start SDL_ttf: ") + TTF_GetError());
}

// Fonts are closed before TTF_Quit, and while bytes_ still exists, since they read from it.
FontLibrary::~FontLibrary() {
    for (TTF_Font* font : bySize_) {
        if (font) TTF_CloseFont(font);
    }
    TTF_Quit();
}

const std::vector<char>& FontLibrary::Bytes() {
    if (!bytes_.empty()) return bytes_;
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file_, error);
    std::ifstream file(file_, std::ios::binary);
    if (!error && file && size > 0) {
        bytes_.resize(static_cast<std::size_t>(size));
        if (file.read(bytes_.data(), static_cast<std::streamsize>(size))) return bytes_;
        // A failed read leaves the buffer empty, so a later call tries again instead of returning
        // half a file.
        bytes_.clear();
    }
    throw std::runtime_error("cannot read font " + file_.string());
}

TTF_Font* FontLibrary::AtSize(int pixelSize) {
    const auto slot = static_cast<std::size_t>(std::max(pixelSize, 0));
    if (slot < bySize_.size() && bySize_[slot]) return bySize_[slot];
    const std::vector<char>& bytes = Bytes();
    // The memory is borrowed, not copied, so bytes_ must not change while a font is open. The 1
    // below makes SDL_ttf close the source itself.
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    TTF_Font* font = source ? TTF_OpenFontRW(source, 1, pixelSize) : nullptr;
    if (!font) {
        throw std::runtime_error("cannot open font " + file_.string() + " at " + std::to_string(pixelSize) +
                                 " px: " + TTF_GetError());
    }
    // A size of 600 grows the table to 601 slots; sizes below kSizesKept never resize it.
    if (slot >= bySize_.size()) bySize_.resize(slot + 1, nullptr);
    bySize_[slot] = font;
    ++openSizes_;
    return font;
}

}  // namespace volley::platform

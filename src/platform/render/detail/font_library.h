#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

struct _TTF_Font;

namespace volley::platform {

// A font file and the Debian package that installs it, in the folders that
// package and other systems put it in; the program's own fonts/ folder comes first.
struct FontFace {
    std::string file;
    std::string package;
    std::vector<std::filesystem::path> folders;
};

// The game's face (League Spartan Bold), then DejaVu Sans Bold, on nearly
// every system, for where the game's face is not installed.
const std::vector<FontFace>& GameFontFaces();

// The first of `faces` found; throws std::runtime_error naming the packages
// to install and the places it looked.
std::filesystem::path FindFont(const std::vector<FontFace>& faces);
std::filesystem::path FindGameFont();

// The game's one face, opened once per pixel size.
class FontLibrary {
public:
    explicit FontLibrary(std::filesystem::path fontFile);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // Throws std::runtime_error if the file cannot be opened at that size.
    _TTF_Font* AtSize(int pixelSize);
    const std::filesystem::path& File() const { return file_; }
    // How many sizes are open: each costs a parsed face and its glyph cache.
    std::size_t OpenSizes() const { return openSizes_; }

private:
    const std::vector<char>& Bytes();

    std::filesystem::path file_;
    // The file read once: each size opens from memory instead of from disk.
    std::vector<char> bytes_;
    // By pixel size, with room made up front for every size a screen uses, so
    // a label that first needs another size mid-play does not ask the heap.
    std::vector<_TTF_Font*> bySize_;
    std::size_t openSizes_ = 0;
};

}  // namespace volley::platform

// The content reader: any text is either a game content or a ContentError
// naming the file and the field; nothing else escapes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "shell/content/game_content.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        (void)volley::shell::ParseGameContent(text, "game.json");
    } catch (const volley::shell::ContentError&) {
    }
    return 0;
}

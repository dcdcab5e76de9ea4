#pragma once

#include <optional>
#include <string>

namespace volley::platform {

// What the clipboard answered when asked for its text.
struct ClipboardText {
    std::optional<std::string> text;  // nullopt when it could not be read
    std::string problem;              // why not, for the player
};

// The system's clipboard, for text. The desktop uses SDL's; a run without
// a video system (headless) has a clipboard of its own process, so scripted
// runs copy and paste too. The browser's clipboard answers later: a read is
// asked for, and its text arrives on a later frame (or never, if the page
// never answers).
namespace clipboard {

void Copy(const std::string& text);

// Asks for the clipboard's text; TakeAnswer gives it once it has come.
void Ask();
std::optional<ClipboardText> TakeAnswer();

}  // namespace clipboard
}  // namespace volley::platform

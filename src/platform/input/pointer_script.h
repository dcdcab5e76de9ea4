#pragma once

#include <cstdint>
#include <functional>
#include <istream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/input/key_presses.h"
#include "platform/input/pointer_state.h"

namespace volley::platform {

// A line of a pointer script that cannot be read.
class PointerScriptError : public std::runtime_error {
public:
    PointerScriptError(int line, const std::string& why)
        : std::runtime_error("pointer script line " + std::to_string(line) + ": " + why), line_(line) {}
    int Line() const { return line_; }

private:
    int line_;
};

// A click on a button id that is not shown at that frame: the run stops.
class ButtonNotShownError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct PointerAction {
    enum class Kind { Press, Move, Release, Click, KeyPress };
    int64_t frame = 0;
    Kind kind = Kind::Press;
    Vec2 position;
    std::string buttonId;  // for Click
    Key key = Key::Escape;  // for KeyPress
    int line = 0;
};

// Pointer actions by frame number, one a line, in frame order:
//   <frame> press <x> <y> | <frame> move <x> <y> | <frame> release | <frame> click <id>
//   | <frame> key <name>
// x and y are whole pixels on `screen` (the window), from its bottom-left
// corner; blank lines and # comments are skipped, and a line may end in CRLF.
// A click presses and releases in that frame at the centre of the shown
// button with that id, as a quick tap of a finger; a key is pressed in that
// frame (names as KeyNamed reads them).
std::vector<PointerAction> ParsePointerScript(std::istream& in, ScreenSize screen);

// Where the shown button with an id is, in window pixels; throws
// ButtonNotShownError when no such button is shown.
using ButtonLocator = std::function<Vec2(const std::string& id)>;

// Plays a script into the pointer state, frame by frame, as a mouse would,
// and its keys into the frame's key presses.
class ScriptedPointer {
public:
    explicit ScriptedPointer(std::vector<PointerAction> actions);
    // Needed before the first click; asked at the click's frame, before its input.
    void SetButtonLocator(ButtonLocator locator) { locator_ = std::move(locator); }
    // The pointer state for frame `frame` (1 is the first frame).
    PointerState StateFor(int64_t frame);

private:
    void Click(const PointerAction& action, int64_t frame);

    std::vector<PointerAction> actions_;
    ButtonLocator locator_;
    size_t next_ = 0;
    PointerState state_;
};

}  // namespace volley::platform

#pragma once

#include <cstdint>
#include <istream>
#include <stdexcept>
#include <string>
#include <vector>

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

struct PointerAction {
    enum class Kind { Press, Move, Release };
    int64_t frame = 0;
    Kind kind = Kind::Press;
    Vec2 position;
};

// Pointer actions by frame number, one a line:
//   <frame> press <x> <y> | <frame> move <x> <y> | <frame> release
// x and y in pixels from the bottom-left; blank lines and # comments skipped.
std::vector<PointerAction> ParsePointerScript(std::istream& in);

// Plays a script into the pointer state, frame by frame, as a mouse would.
class ScriptedPointer {
public:
    explicit ScriptedPointer(std::vector<PointerAction> actions);
    // The pointer state for frame `frame` (1 is the first frame).
    PointerState StateFor(int64_t frame);

private:
    std::vector<PointerAction> actions_;
    size_t next_ = 0;
    PointerState state_;
};

}  // namespace volley::platform

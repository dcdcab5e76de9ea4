#pragma once

#include <cstdint>
#include <deque>

#include "platform/input/pointer_state.h"
#include "platform/math_types.h"

namespace volley::autoplay {

// One finger's plan for the coming frames, played one frame at a time as a
// mouse would report it. Positions are screen pixels from the bottom left.
class Finger {
public:
    bool Idle() const { return plan_.empty(); }

    // Down at `at`, kept there `frames` frames (the first included), then lifted.
    void Hold(platform::Vec2 at, int frames);
    // Down one frame, up the next: a press on the field.
    void Tap(platform::Vec2 at);
    // Down and up within one frame, as a quick tap on a button.
    void Click(platform::Vec2 at);
    // Nothing for `frames` frames.
    void Rest(int frames);
    platform::PointerState Next();

private:
    enum class Step { Down, Stay, Up, Click, Rest };
    struct Planned {
        Step step;
        platform::Vec2 at;
    };
    std::deque<Planned> plan_;
    platform::PointerState state_;
};

}  // namespace volley::autoplay

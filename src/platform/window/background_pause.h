#pragma once

#include <functional>

#include "platform/window/frame_target.h"

namespace volley::platform {

// Why the game clock stands still while the player is away.
enum class AwayReason {
    FocusLost,   // another window has the keyboard; the frame is still drawn
    Background,  // minimised or sent to the background: frames stop as well
};

// Freezes the game clock (time scale 0) while any reason holds and puts the
// game's own time scale back after. If the game changed the scale meanwhile
// (a routine on real time, say), its choice is kept.
class BackgroundPause {
public:
    // onAway runs each time a new reason starts: pending saves are committed
    // then, since an app in the background may be ended without warning.
    BackgroundPause(FrameTarget& target, std::function<void()> onAway);

    void Set(AwayReason reason, bool holds);
    bool Paused() const { return focusLost_ || background_; }
    bool SkipsFrames() const { return background_; }

private:
    bool& Flag(AwayReason reason) { return reason == AwayReason::FocusLost ? focusLost_ : background_; }

    FrameTarget& target_;
    std::function<void()> onAway_;
    bool focusLost_ = false;
    bool background_ = false;
    float savedScale_ = 1;
};

}  // namespace volley::platform

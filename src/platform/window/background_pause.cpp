/*
 * Freezes the clock when the first reason starts and puts the saved scale back when the last one
 * ends, provided the scale is still 0.
 */
#include "platform/window/background_pause.h"

namespace volley::platform {

BackgroundPause::BackgroundPause(GameClock& clock, std::function<void()> onAway)
    : clock_(clock), onAway_(std::move(onAway)) {}

void BackgroundPause::Set(AwayReason reason, bool holds) {
    bool& flag = Flag(reason);
    if (flag == holds) return;
    // Read before the flag changes: a second reason must not save the frozen 0 over the game's own
    // scale.
    const bool wasPaused = Paused();
    flag = holds;
    if (holds) {
        if (!wasPaused) {
            savedScale_ = clock_.RunningScale();
            clock_.SetTimeScale(0);
        }
        if (onAway_) onAway_();
        return;
    }
    if (!Paused() && clock_.RunningScale() == 0) clock_.SetTimeScale(savedScale_);
}

}  // namespace volley::platform

/*
 * Stops the clock when the first away reason starts and restores it when the last one ends.
 */
#include "platform/window/background_pause.h"

namespace volley::platform {

BackgroundPause::BackgroundPause(FrameTarget& target, std::function<void()> onAway)
    : target_(target), onAway_(std::move(onAway)) {}

void BackgroundPause::Set(AwayReason reason, bool holds) {
    bool& flag = Flag(reason);
    if (flag == holds) return;
    const bool wasPaused = Paused();
    flag = holds;
    if (holds) {
        // A second reason must not save the scale again: it would read the 0 set here.
        if (!wasPaused) {
            savedScale_ = target_.RunningScale();
            target_.SetTimeScale(0);
        }
        if (onAway_) onAway_();
        return;
    }
    if (!Paused() && target_.RunningScale() == 0) target_.SetTimeScale(savedScale_);
}

}  // namespace volley::platform

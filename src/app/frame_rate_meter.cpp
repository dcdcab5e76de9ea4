/*
 * Works out a run's frame rate from a count and the times its first and last frames ended.
 */
#include "app/frame_rate_meter.h"

#include <cstdio>

namespace volley::app {

void FrameRateMeter::FrameEnded(Clock::time_point at) {
    ++frames_;
    if (!first_) first_ = at;
    last_ = at;
}

double FrameRateMeter::FramesPerSecond() const {
    if (!first_ || frames_ < 2) return 0;
    const double seconds = std::chrono::duration<double>(last_ - *first_).count();
    // The first end only starts the timing: 601 ends over 10 seconds give 60. Equal times give 0,
    // not a division by zero.
    return seconds > 0 ? static_cast<double>(frames_ - 1) / seconds : 0;
}

std::string FrameRateMeter::Report() const {
    char line[64];
    std::snprintf(line, sizeof line, "fps %.1f over %lld frames", FramesPerSecond(), static_cast<long long>(frames_));
    return line;
}

}  // namespace volley::app

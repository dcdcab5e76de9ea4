/*
 * Measures frame rate from the times at which frames end. PeriodicFrameRate feeds a meter of its
 * own and, once a period has passed, returns that meter's report and starts afresh.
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
    // Three ends at 0, 0.5 and 1 s enclose two intervals, giving 2 fps.
    return seconds > 0 ? static_cast<double>(frames_ - 1) / seconds : 0;
}

std::string FrameRateMeter::Report() const {
    char line[64];
    std::snprintf(line, sizeof line, "fps %.1f over %lld frames", FramesPerSecond(), static_cast<long long>(frames_));
    return line;
}

std::optional<std::string> PeriodicFrameRate::FrameEnded(Clock::time_point at) {
    if (!start_) start_ = at;
    meter_.FrameEnded(at);
    if (std::chrono::duration<double>(at - *start_).count() < period_) return std::nullopt;
    std::string report = meter_.Report();
    // The next period starts at this frame's end.
    meter_ = {};
    // Counted in both periods, so the interval to the next frame is not lost.
    meter_.FrameEnded(at);
    start_ = at;
    return report;
}

}  // namespace volley::app

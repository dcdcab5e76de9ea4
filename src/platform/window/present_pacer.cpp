#include "platform/window/present_pacer.h"

#include <algorithm>

namespace volley::platform {
namespace {

// What most phones and monitors show when SDL cannot tell.
constexpr int kFallbackDisplayHz = 60;

}  // namespace

PresentPacer::Clock::duration PresentPacer::PeriodFor(int displayHz, int targetFps) {
    const int display = displayHz > 0 ? displayHz : kFallbackDisplayHz;
    const int rate = targetFps > 0 ? std::min(display, targetFps) : display;
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate));
}

PresentPacer::Clock::time_point PresentPacer::NextStart(Clock::time_point frameStart, Clock::duration period) {
    deadline_ += period;
    // Behind by more than a period (or the first frame): count from this frame.
    if (deadline_ < frameStart || deadline_ > frameStart + period) deadline_ = frameStart + period;
    return deadline_;
}

}  // namespace volley::platform

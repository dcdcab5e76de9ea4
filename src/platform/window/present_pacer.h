#pragma once

#include <chrono>

namespace volley::platform {

// When the next frame may start, so frames are presented no faster than the
// display shows them (and no faster than the game asks for). Physics keeps its
// fixed step and drawing interpolates, so a frame the display never shows is
// only spent power.
//
// Deadlines follow each other by one period, so a short frame's slack is not
// lost to the sleep's own lateness; a frame that ran past its deadline starts
// the count again from now instead of rushing to catch up.
class PresentPacer {
public:
    using Clock = std::chrono::steady_clock;

    // displayHz: the display's refresh rate (0 or less when unknown: 60);
    // targetFps: the game's cap (0 or less: none).
    static Clock::duration PeriodFor(int displayHz, int targetFps);

    // The moment the frame that started at frameStart may hand over to the
    // next one, given the pacing period.
    Clock::time_point NextStart(Clock::time_point frameStart, Clock::duration period);

private:
    Clock::time_point deadline_{};
};

}  // namespace volley::platform

#include <gtest/gtest.h>

#include "platform/window/present_pacer.h"
#include "support/case_names.h"

// Frames are presented at the display's rate (or the game's lower cap), on
// deadlines a period apart; a late frame restarts the count instead of
// bunching the frames after it.
namespace volley::platform {
namespace {

using std::chrono::microseconds;
using Clock = PresentPacer::Clock;

struct RateCase {
    const char* name;
    int displayHz;
    int targetFps;
    double periodSeconds;
};

class PacesAt : public ::testing::TestWithParam<RateCase> {};

TEST_P(PacesAt, TheSlowerOfDisplayAndCap) {
    const RateCase& c = GetParam();
    const double period = std::chrono::duration<double>(PresentPacer::PeriodFor(c.displayHz, c.targetFps)).count();
    EXPECT_NEAR(period, c.periodSeconds, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Rates, PacesAt,
                         ::testing::Values(RateCase{"game asks more than a 60 Hz display shows", 60, 300, 1.0 / 60},
                                           RateCase{"a 120 Hz display under the game's 300", 120, 300, 1.0 / 120},
                                           RateCase{"the menu's 60 on a 144 Hz display", 144, 60, 1.0 / 60},
                                           RateCase{"no cap: the display's rate", 90, 0, 1.0 / 90},
                                           RateCase{"display rate unknown: 60 Hz", 0, 300, 1.0 / 60}),
                         case_names::ByName{});

TEST(PresentPacer, KeepsDeadlinesAPeriodApartAndRestartsAfterALateFrame) {
    PresentPacer pacer;
    const Clock::duration period = microseconds(16'000);
    const Clock::time_point start = Clock::now();
    EXPECT_EQ(pacer.NextStart(start, period), start + period) << "the first frame counts from itself";
    // The sleep overslept by 300 us: the next deadline stays on the grid.
    EXPECT_EQ(pacer.NextStart(start + period + microseconds(300), period), start + 2 * period);
    // A frame that started three periods late does not make the next ones rush.
    const Clock::time_point late = start + 5 * period;
    EXPECT_EQ(pacer.NextStart(late, period), late + period);
    EXPECT_EQ(pacer.NextStart(late + period, period), late + 2 * period);
}

}  // namespace
}  // namespace volley::platform

/*
 * Checks local time as text, as a count of seconds from 1970, and as a clock with a fixed start.
 * Text and seconds are both tested there and back, so a value has to return unchanged. The fixed
 * start moves on by running engine frames, not by waiting.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/engine.h"
#include "engine/local_clock.h"

namespace volley::platform {
namespace {

TEST(LocalClock, TheInvariantFormReadsBackAndRefusesWhatIsNotATime) {
    const LocalDateTime time{2023, 12, 18, 8, 36, 5};
    EXPECT_EQ(FormatInvariant(time), "12/18/2023 08:36:05");
    EXPECT_EQ(ParseInvariant("12/18/2023 08:36:05"), time);
    EXPECT_EQ(ParseInvariant("02/29/2024 23:59:59"), (LocalDateTime{2024, 2, 29, 23, 59, 59}));
    // 02/29/2023 has the right shape but no such day exists, and the trailing space shows that the
    // whole string has to match.
    for (const char* bad : {"", "garbage", "12/18/2023", "18/12/2023 08:36:05", "02/29/2023 10:00:00",
                            "12/18/2023 24:00:00", "12/18/2023 08:60:00", "12/18/2023T08:36:05",
                            "1a/18/2023 08:36:05", "12/18/2023 08:36:05 ", "-2/18/2023 08:36:05"}) {
        EXPECT_FALSE(ParseInvariant(bad).has_value()) << bad;
    }
}

TEST(LocalClock, SecondsCountAcrossMonthsYearsAndLeapDays) {
    const LocalDateTime newYear{2024, 1, 1, 0, 0, 0}, lastMinute{2023, 12, 31, 23, 59, 0};
    const LocalDateTime march{2024, 3, 1, 0, 0, 0}, february{2024, 2, 28, 0, 0, 0}, epoch{1970, 1, 1, 0, 0, 0};
    EXPECT_EQ(newYear.SecondsSinceEpoch() - lastMinute.SecondsSinceEpoch(), 60);
    EXPECT_EQ(march.SecondsSinceEpoch() - february.SecondsSinceEpoch(), 2 * 86400);
    EXPECT_EQ(epoch.SecondsSinceEpoch(), 0);
    // The 1969 sample has a negative count, so the way back has to round down to the day, not
    // toward zero.
    const LocalDateTime samples[] = {newYear, {2023, 12, 18, 8, 36, 5}, {1969, 7, 20, 20, 17, 40}};
    for (const LocalDateTime& time : samples) {
        EXPECT_EQ(LocalDateTime::FromSecondsSinceEpoch(time.SecondsSinceEpoch()), time);
    }
}

// A fixed start runs on with the run's own time, so a replay sees the same clock.
TEST(LocalClock, AFixedStartAdvancesWithTheRunsRealTime) {
    Engine engine;
    LocalClock::StartAt({2023, 12, 18, 8, 36, 5});
    for (int frame = 0; frame < 600; ++frame) engine.RunFrame(1.0 / 60.0);
    EXPECT_EQ(FormatInvariant(LocalClock::Now()), "12/18/2023 08:36:15");
    // The start is set on the class, not on the engine, so it would outlast this test.
    LocalClock::UseSystemClock();
    EXPECT_GT(LocalClock::Now().year, 2000);
}

}  // namespace
}  // namespace volley::platform

/*
 * Sets and clears reasons for being away on a BackgroundPause and reads the effect off the
 * GameClock it was given. Reasons overlap: the first stops the clock, and the scale returns when
 * the last one ends.
 */
#include <gtest/gtest.h>

#include "platform/window/background_pause.h"

namespace volley::platform {
namespace {

class AwayTest : public ::testing::Test {
protected:
    GameClock clock;
    int commits = 0;
    // Declared after clock because it takes the clock at construction, and members are built in
    // declaration order.
    BackgroundPause pause{clock, [this] { ++commits; }};
};

TEST_F(AwayTest, FreezesTheClockAndPutsTheGamesScaleBack) {
    clock.SetTimeScale(0.5f);
    pause.Set(AwayReason::Background, true);
    EXPECT_EQ(clock.TimeScale(), 0);
    EXPECT_TRUE(pause.SkipsFrames());
    EXPECT_EQ(commits, 1);
    pause.Set(AwayReason::Background, false);
    EXPECT_EQ(clock.TimeScale(), 0.5f);
    EXPECT_FALSE(pause.Paused());
}

TEST_F(AwayTest, StaysFrozenUntilEveryReasonIsOver) {
    pause.Set(AwayReason::FocusLost, true);
    EXPECT_FALSE(pause.SkipsFrames()) << "an unfocused window is still drawn";
    pause.Set(AwayReason::Background, true);
    pause.Set(AwayReason::Background, true);
    EXPECT_EQ(commits, 2) << "each new reason commits once";
    pause.Set(AwayReason::Background, false);
    EXPECT_EQ(clock.TimeScale(), 0);
    pause.Set(AwayReason::FocusLost, false);
    EXPECT_EQ(clock.TimeScale(), 1);
}

TEST_F(AwayTest, KeepsAScaleTheGameSetWhileAway) {
    pause.Set(AwayReason::FocusLost, true);
    // Arrives during the freeze, so 0.25 comes back and not the 1 that ran before.
    clock.SetTimeScale(0.25f);
    pause.Set(AwayReason::FocusLost, false);
    EXPECT_EQ(clock.TimeScale(), 0.25f);
}

TEST_F(AwayTest, AGameAlreadyFrozenStaysFrozen) {
    clock.SetTimeScale(0);
    pause.Set(AwayReason::Background, true);
    pause.Set(AwayReason::Background, false);
    EXPECT_EQ(clock.TimeScale(), 0);
}

}  // namespace
}  // namespace volley::platform

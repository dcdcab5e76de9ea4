/*
 * Drives BackgroundPause against a stub whose clock scale is a plain number, so the freeze and the
 * restore can be read straight from game.scale. Set with true or false begins or ends one reason
 * for being away, and no frame is run. The commit callback only adds to a counter, which shows how
 * often it was called.
 */
#include <gtest/gtest.h>

#include "platform/window/background_pause.h"
#include "platform/window/frames_stub.h"

namespace volley::platform {
namespace {

class AwayTest : public ::testing::Test {
protected:
    FramesStub game;
    int commits = 0;
    // Declared last because members are initialised in order: it takes game, and its callback
    // counts in commits.
    BackgroundPause pause{game, [this] { ++commits; }};
};

TEST_F(AwayTest, FreezesTheClockAndPutsTheGamesScaleBack) {
    game.scale = 0.5f;
    pause.Set(AwayReason::Background, true);
    EXPECT_EQ(game.scale, 0);
    EXPECT_TRUE(pause.SkipsFrames());
    EXPECT_EQ(commits, 1);
    pause.Set(AwayReason::Background, false);
    EXPECT_EQ(game.scale, 0.5f);
    EXPECT_FALSE(pause.Paused());
}

TEST_F(AwayTest, StaysFrozenUntilEveryReasonIsOver) {
    pause.Set(AwayReason::FocusLost, true);
    EXPECT_FALSE(pause.SkipsFrames()) << "an unfocused window is still drawn";
    pause.Set(AwayReason::Background, true);
    pause.Set(AwayReason::Background, true);
    EXPECT_EQ(commits, 2) << "each new reason commits once";
    pause.Set(AwayReason::Background, false);
    EXPECT_EQ(game.scale, 0);
    pause.Set(AwayReason::FocusLost, false);
    EXPECT_EQ(game.scale, 1);
}

TEST_F(AwayTest, KeepsAScaleTheGameSetWhileAway) {
    pause.Set(AwayReason::FocusLost, true);
    game.scale = 0.25f;
    // The scale is no longer the frozen 0, so the earlier 1 must not be written over it.
    pause.Set(AwayReason::FocusLost, false);
    EXPECT_EQ(game.scale, 0.25f);
}

TEST_F(AwayTest, AGameAlreadyFrozenStaysFrozen) {
    game.scale = 0;
    pause.Set(AwayReason::Background, true);
    pause.Set(AwayReason::Background, false);
    EXPECT_EQ(game.scale, 0);
}

}  // namespace
}  // namespace volley::platform

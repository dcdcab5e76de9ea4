/*
 * Plays planned finger moves frame by frame and checks the pointer state that each Next call
 * returns. Hold, Tap, Click and Rest add to the plan, and Next uses it up one frame at a time.
 * Once the plan is over, Next reports a finger that is up, with no further release.
 */
#include <gtest/gtest.h>

#include <vector>

#include "autoplay/finger.h"

namespace volley::autoplay {
namespace {

using platform::PointerState;
using platform::Vec2;

std::vector<PointerState> Play(Finger& finger, int frames) {
    std::vector<PointerState> states;
    for (int i = 0; i < frames; ++i) states.push_back(finger.Next());
    return states;
}

TEST(Finger, HoldGoesDownOnceStaysAndLifts) {
    Finger finger;
    finger.Hold({100, 300}, 3);
    // Five frames cover the three held ones, the lift in the fourth and one more, which shows that
    // the release is reported for a single frame.
    const auto states = Play(finger, 5);
    EXPECT_TRUE(states[0].held && states[0].pressedThisFrame);
    EXPECT_TRUE(states[1].held && !states[1].pressedThisFrame);
    EXPECT_TRUE(states[2].held);
    EXPECT_TRUE(!states[3].held && states[3].releasedThisFrame);
    EXPECT_TRUE(!states[4].held && !states[4].releasedThisFrame) << "the plan is over";
    EXPECT_FLOAT_EQ(states[2].position.x, 100);
    EXPECT_TRUE(finger.Idle());
}

TEST(Finger, TapIsDownOneFrameUpTheNext) {
    Finger finger;
    finger.Tap({10, 20});
    const auto states = Play(finger, 2);
    EXPECT_TRUE(states[0].pressedThisFrame && states[0].held);
    EXPECT_TRUE(states[1].releasedThisFrame && !states[1].held);
}

TEST(Finger, ClickPressesAndReleasesInOneFrameAsAScriptedClickDoes) {
    Finger finger;
    finger.Click({50, 60});
    const PointerState state = finger.Next();
    EXPECT_TRUE(state.pressedThisFrame && state.releasedThisFrame && !state.held);
    EXPECT_FLOAT_EQ(state.position.y, 60);
}

TEST(Finger, RestKeepsTheFingerUpForItsFrames) {
    Finger finger;
    finger.Rest(2);
    // The tap waits behind the rest: frames 0 and 1 go to the rest, and the press comes in frame
    // 2.
    finger.Tap({1, 1});
    const auto states = Play(finger, 3);
    EXPECT_FALSE(states[0].held || states[1].held);
    EXPECT_TRUE(states[2].pressedThisFrame);
}

}  // namespace
}  // namespace volley::autoplay

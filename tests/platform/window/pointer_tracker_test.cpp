/*
 * Feeds hand-built SDL events to a PointerTracker and reads the single PointerState that mouse and
 * fingers are merged into. An event changes the state at once, while the pressed and released
 * flags stay up until BeginFrame, so the tests call it where a new frame would start. Positions
 * come out in pixels with y growing upwards, although SDL counts y from the top.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/window/pointer_tracker.h"

namespace volley::platform {
namespace {

// A high-DPI window: 540 x 960 points drawn on 1080 x 1920 pixels.
const PointerGeometry kRetina{{540, 960}, {1080, 1920}};

// Motion and button data share one union inside SDL_Event, so x and y must go into the member that
// the type selects.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
        event.motion.which = which, event.motion.x = x, event.motion.y = y;
    } else {
        event.button.which = which, event.button.button = SDL_BUTTON_LEFT, event.button.x = x, event.button.y = y;
    }
    return event;
}

// SDL gives finger positions as fractions of the window from 0 to 1, not in points as for the
// mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 1) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = device, event.tfinger.fingerId = id, event.tfinger.x = x, event.tfinger.y = y;
    return event;
}

class Tracker : public ::testing::Test {
protected:
    void Feed(const SDL_Event& event) { tracker.Handle(event, kRetina); }
    const PointerState& State() const { return tracker.State(); }
    PointerTracker tracker;
};

TEST_F(Tracker, MouseInPixelsFromTheBottomLeft) {
    Feed(Mouse(SDL_MOUSEBUTTONDOWN, 10, 20));
    EXPECT_TRUE(State().held);
    EXPECT_TRUE(State().pressedThisFrame);
    // Two pixels per point: x is 10 x 2 = 20, and y is 1920 - 20 x 2 = 1880.
    EXPECT_EQ(State().position, (Vec2{20, 1880}));
    EXPECT_EQ(State().fingerId, -1);
    EXPECT_EQ(State().touchCount, 0);
    tracker.BeginFrame();
    EXPECT_FALSE(State().pressedThisFrame);
    EXPECT_TRUE(State().held);
    Feed(Mouse(SDL_MOUSEMOTION, 100, 0));
    EXPECT_EQ(State().position, (Vec2{200, 1920}));
}

TEST_F(Tracker, AClickWithinOneFrameIsBothPressAndRelease) {
    Feed(Mouse(SDL_MOUSEBUTTONDOWN, 10, 20));
    Feed(Mouse(SDL_MOUSEBUTTONUP, 12, 20));
    EXPECT_TRUE(State().pressedThisFrame);
    EXPECT_TRUE(State().releasedThisFrame);
    EXPECT_FALSE(State().held);
}

TEST_F(Tracker, FirstFingerIsThePrimaryAndTheNextTakesOverWithoutANewPress) {
    Feed(Finger(SDL_FINGERDOWN, 7, 0.25f, 0.75f));
    EXPECT_TRUE(State().held);
    EXPECT_TRUE(State().firstTouchBegan);
    EXPECT_EQ(State().fingerId, 7);
    // x is 0.25 x 1080 = 270; y is 1920 - 0.75 x 1920 = 480.
    EXPECT_EQ(State().position, (Vec2{270, 480}));
    tracker.BeginFrame();
    Feed(Finger(SDL_FINGERDOWN, 9, 0.5f, 0.5f));
    EXPECT_EQ(State().touchCount, 2);
    EXPECT_FALSE(State().pressedThisFrame);
    EXPECT_FALSE(State().firstTouchBegan);
    EXPECT_EQ(State().position, (Vec2{270, 480})) << "a second finger does not steer";
    // Finger 9 is still down, so the press is handed over: the position jumps to that finger and
    // no release is reported.
    Feed(Finger(SDL_FINGERUP, 7, 0.25f, 0.75f));
    EXPECT_TRUE(State().held);
    EXPECT_FALSE(State().releasedThisFrame);
    EXPECT_EQ(State().fingerId, 9);
    EXPECT_EQ(State().position, (Vec2{540, 960}));
    tracker.BeginFrame();
    Feed(Finger(SDL_FINGERUP, 9, 0.5f, 0.5f));
    EXPECT_FALSE(State().held);
    EXPECT_TRUE(State().releasedThisFrame);
    EXPECT_EQ(State().touchCount, 0);
}

TEST_F(Tracker, IgnoresMadeUpEventsAndTheMouseWhileTouched) {
    // SDL marks mouse events it makes from touches, and touches it makes from the mouse, with
    // these ids. Counting them would handle one gesture twice.
    Feed(Mouse(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_TOUCH_MOUSEID));
    Feed(Finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f, SDL_MOUSE_TOUCHID));
    EXPECT_FALSE(State().held);
    Feed(Finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f));
    Feed(Mouse(SDL_MOUSEMOTION, 0, 0));
    Feed(Mouse(SDL_MOUSEBUTTONUP, 0, 0));
    EXPECT_TRUE(State().held);
    EXPECT_EQ(State().position, (Vec2{540, 960}));
}

TEST_F(Tracker, ReleaseAllLetsGoOfAHeldPress) {
    Feed(Finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f));
    tracker.BeginFrame();
    tracker.ReleaseAll();
    EXPECT_FALSE(State().held);
    EXPECT_TRUE(State().releasedThisFrame);
    // The finger lifts after its press was already let go, and this late event must not disturb
    // the count for finger 4.
    Feed(Finger(SDL_FINGERUP, 3, 0.5f, 0.5f));
    tracker.BeginFrame();
    Feed(Finger(SDL_FINGERDOWN, 4, 0.5f, 0.5f));
    EXPECT_TRUE(State().firstTouchBegan) << "the next touch is a fresh first touch";
}

}  // namespace
}  // namespace volley::platform

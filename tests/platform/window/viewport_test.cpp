/*
 * Checks how a window is divided into viewport and backdrop, and how pointer input crosses that
 * border. A table of window sizes goes through FitViewport, then hand-made pointer states go
 * through ViewportPointer one frame at a time. One ViewportPointer serves a whole gesture, because
 * where the press began decides what later frames may report. The last test sets the window shared
 * through Pointer and converts points both ways.
 */
#include <gtest/gtest.h>

#include "platform/input/pointer_state.h"
#include "platform/input/screen_viewport.h"
#include "platform/input/viewport_pointer.h"
#include "support/case_names.h"

// Every window gives the game the largest viewport of its designed shapes,
// centred, and the pointer reaches the game in the viewport's pixels.
namespace volley::platform {
namespace {

// Both bounds are height divided by width, so a larger number is a taller shape.
constexpr ShapeRange kPortrait{5.f / 3.f, 2.2f};

struct FitCase {
    const char* name;
    ScreenSize window;
    ViewportPx viewport;
};

class FitsTheWindow : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitsTheWindow, LargestDesignedShapeCentred) {
    const FitCase& c = GetParam();
    const ViewportPx fitted = FitViewport(c.window, kPortrait);
    EXPECT_EQ(fitted, c.viewport) << fitted.x << "," << fitted.y << " " << fitted.width << "x" << fitted.height;
    const float aspect = float(fitted.height) / float(fitted.width);
    // The margin only absorbs float error, so rounding the wrong way fails: 1024 / 614 is 1.668,
    // inside the range, while a width of 615 would give 1.665, below 5:3.
    EXPECT_GE(aspect, kPortrait.squattest - 1e-6f);
    EXPECT_LE(aspect, kPortrait.tallest + 1e-6f);
}

// Too wide a window keeps its height: 1080 / (5/3) = 648 wide, with (1920 - 648) / 2 = 636 left on
// each side. Too tall a window keeps its width: 1440 x 2.2 = 3168 high, with (3200 - 3168) / 2 =
// 16 above and below.
INSTANTIATE_TEST_SUITE_P(
    Shapes, FitsTheWindow,
    ::testing::Values(FitCase{"phone 9:16 is all viewport", {540, 960}, {0, 0, 540, 960}},
                      FitCase{"5:3 exactly is all viewport", {600, 1000}, {0, 0, 600, 1000}},
                      FitCase{"2.2:1 exactly is all viewport", {1000, 2200}, {0, 0, 1000, 2200}},
                      FitCase{"landscape monitor gets a centred column", {1920, 1080}, {636, 0, 648, 1080}},
                      FitCase{"square window", {1000, 1000}, {200, 0, 600, 1000}},
                      FitCase{"4:3 tablet", {768, 1024}, {77, 0, 614, 1024}},
                      FitCase{"ultra-tall phone loses a sliver top and bottom", {1440, 3200}, {0, 16, 1440, 3168}},
                      FitCase{"20:9 phone", {1080, 2400}, {0, 12, 1080, 2376}}),
    case_names::ByName());

TEST(FitsTheWindow, AnyShapeWhenNoRangeIsGiven) {
    EXPECT_EQ(FitViewport({1920, 1080}, {}), (ViewportPx{0, 0, 1920, 1080}));
}

PointerState PressAt(Vec2 at) {
    PointerState state;
    state.held = true;
    state.pressedThisFrame = true;
    state.position = at;
    return state;
}

PointerState HeldAt(Vec2 at) {
    PointerState state;
    state.held = true;
    state.position = at;
    return state;
}

PointerState ReleasedAt(Vec2 at) {
    PointerState state;
    state.releasedThisFrame = true;
    state.position = at;
    return state;
}

// Covers x from 636 up to 1284, so in the tests below 700 is inside and 100 and 1500 are on the
// backdrop.
constexpr ViewportPx kColumn{636, 0, 648, 1080};

TEST(ViewportPointerTest, CountsFromTheViewportsCorner) {
    ViewportPointer pointer;
    const PointerState state = pointer.Into(PressAt({700, 500}), kColumn);
    EXPECT_TRUE(state.held);
    EXPECT_TRUE(state.pressedThisFrame);
    EXPECT_FLOAT_EQ(state.position.x, 64);
    EXPECT_FLOAT_EQ(state.position.y, 500);
}

// The refusal lasts for the whole gesture, release included, so the game never sees a release
// without its press.
TEST(ViewportPointerTest, APressOnTheBackdropReachesNothingUntilLetGo) {
    ViewportPointer pointer;
    EXPECT_FALSE(pointer.Into(PressAt({100, 500}), kColumn).pressedThisFrame);
    const PointerState dragged = pointer.Into(HeldAt({700, 500}), kColumn);
    EXPECT_FALSE(dragged.held) << "sliding onto the game is not a press";
    EXPECT_FALSE(pointer.Into(ReleasedAt({700, 500}), kColumn).releasedThisFrame);
    EXPECT_TRUE(pointer.Into(PressAt({700, 500}), kColumn).pressedThisFrame) << "the next press counts again";
}

TEST(ViewportPointerTest, APressBegunInTheGameGoesOnOverTheBackdrop) {
    ViewportPointer pointer;
    pointer.Into(PressAt({700, 500}), kColumn);
    const PointerState dragged = pointer.Into(HeldAt({100, 500}), kColumn);
    EXPECT_TRUE(dragged.held);
    // 100 - 636 = -536: the position is not clamped to the viewport, so a drag keeps its true
    // distance.
    EXPECT_FLOAT_EQ(dragged.position.x, -536);
    EXPECT_TRUE(pointer.Into(ReleasedAt({100, 500}), kColumn).releasedThisFrame);
}

TEST(ViewportPointerTest, ATapOnTheBackdropIsNoTap) {
    ViewportPointer pointer;
    PointerState tap = PressAt({1500, 20});
    // Press and release fall in one frame, so no later release comes to end the refusal; the press
    // at 700 below shows it is over already.
    tap.held = false;
    tap.releasedThisFrame = true;
    const PointerState state = pointer.Into(tap, kColumn);
    EXPECT_FALSE(state.pressedThisFrame);
    EXPECT_FALSE(state.releasedThisFrame);
    EXPECT_TRUE(pointer.Into(PressAt({700, 20}), kColumn).pressedThisFrame);
}

TEST(PointerWindowTest, TheGamesScreenIsTheViewport) {
    Pointer::SetWindow({1920, 1080}, kColumn);
    EXPECT_EQ(Pointer::Screen().width, 648);
    EXPECT_EQ(Pointer::Screen().height, 1080);
    EXPECT_EQ(Pointer::Window().width, 1920);
    EXPECT_FLOAT_EQ(Pointer::ToWindow({10, 20}).x, 646);
    EXPECT_FLOAT_EQ(Pointer::FromWindow({646, 20}).x, 10);
    // Setting only a screen makes window and viewport the same, which also drops the column's
    // offset set above.
    Pointer::SetScreen({540, 960});
    EXPECT_EQ(Pointer::Viewport(), (ViewportPx{0, 0, 540, 960}));
    EXPECT_EQ(Pointer::Window().height, 960);
}

}  // namespace
}  // namespace volley::platform

/*
 * Checks which object hears a pointer press and when it hears that the pointer has left. A test
 * builds blocks, runs a frame, then puts pointer states in screen pixels into the shared Pointer.
 * The dispatcher, installed as the engine's input, turns those pixels into a world point and looks
 * for a collider there. Results are read from the blocks' TouchLogs and from the dispatcher's
 * Pressed handle. The last test checks the designed pixel mapping without an engine.
 */
#include "engine/physics/pointer_press_dispatcher.h"
#include "physics_fixture.h"

namespace volley::platform::testing {
namespace {

// World and screen agree one to one around the origin: 100 pixels a unit.
Vec2 TestView(Vec2 pixels) { return {(pixels.x - 500) / 100, (pixels.y - 500) / 100}; }
// The inverse of TestView: world (1.3, 0.8) becomes pixel (630, 580), which TestView turns back
// into (1.3, 0.8).
Vec2 PixelsAt(Vec2 world) { return {world.x * 100 + 500, world.y * 100 + 500}; }

class PressTest : public PhysicsTest {
public:
    PressTest() { engine.SetInput(&presses); }
    // The engine belongs to the base class and outlives presses, so it has to let go of the
    // dispatcher before that member is destroyed.
    ~PressTest() override { engine.SetInput(nullptr); }

    // One frame with the pointer at a world point.
    void PointerFrame(Vec2 world, bool held, bool pressed = false, bool released = false) {
        // Built anew on each call, so a press or release flag from an earlier frame does not carry
        // over into this one.
        PointerState state;
        state.position = PixelsAt(world);
        state.held = held;
        state.pressedThisFrame = pressed;
        state.releasedThisFrame = released;
        Pointer::Set(state);
        Frames(1);
    }
    void PressAt(Vec2 world) { PointerFrame(world, true, true); }

    ObjectRef Pressable(Vec2 at, float z) {
        ObjectRef block = Block(at, {1, 1});
        // Block puts its object at z = 0; setting the position again keeps x and y and adds the
        // depth.
        block->SetLocalPosition({at.x, at.y, z});
        return block;
    }

    // The lambda below reads this flag whenever it is called, so a test can switch it between
    // frames.
    bool overInterface = false;
    PointerPressDispatcher presses{physics, TestView, [this](Vec2) { return overInterface; }};
};

TEST_F(PressTest, PressReachesTheColliderUnderThePointer) {
    ObjectRef block = Pressable({1, 1}, 0);
    ObjectRef other = Pressable({-2, 0}, 0);
    Frames(1);
    // The block covers 0.5 to 1.5 on both axes, so this off-centre point is on it, while the other
    // block ends at x = -1.5.
    PressAt({1.3f, 0.8f});
    EXPECT_EQ(Log(block)->Count("press"), 1);
    EXPECT_EQ(Log(other)->Count("press"), 0);
    EXPECT_EQ(presses.Pressed(), block->GetComponent<Collider2D>());
}

TEST_F(PressTest, PressOnNothingReachesNobody) {
    ObjectRef block = Pressable({1, 1}, 0);
    Frames(1);
    PressAt({3, 3});
    EXPECT_EQ(Log(block)->Count("press"), 0);
    EXPECT_FALSE(presses.Pressed());
}

struct OverlapCase {
    const char* name;
    float firstZ, secondZ;
    int pressedIndex;  // which of the two hears the press
};

void PrintTo(const OverlapCase& c, std::ostream* out) { *out << c.name; }

class OverlapPressTest : public PressTest, public ::testing::WithParamInterface<OverlapCase> {};

// What is drawn on top gets the press: nearer the camera, then made later.
TEST_P(OverlapPressTest, OnlyTheColliderDrawnOnTopIsPressed) {
    const OverlapCase& c = GetParam();
    // Unit blocks centred at 0 and 0.4 cover x from -0.5 to 0.5 and from -0.1 to 0.9. The press at
    // 0.2 lies on both, so the drawing order alone decides.
    ObjectRef blocks[2] = {Pressable({0, 0}, c.firstZ), Pressable({0.4f, 0}, c.secondZ)};
    Frames(1);
    PressAt({0.2f, 0});
    EXPECT_EQ(Log(blocks[c.pressedIndex])->Count("press"), 1);
    EXPECT_EQ(Log(blocks[1 - c.pressedIndex])->Count("press"), 0);
}

// A smaller z is nearer the camera. The middle case puts the older block in front, so depth has to
// outrank the order of making.
INSTANTIATE_TEST_SUITE_P(Depths, OverlapPressTest,
                         ::testing::Values(OverlapCase{"SameDepthLaterMadeWins", 0, 0, 1},
                                           OverlapCase{"FirstNearerTheCamera", -1, 0, 0},
                                           OverlapCase{"SecondNearerTheCamera", 2, 1, 1}),
                         [](const ::testing::TestParamInfo<OverlapCase>& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(PressTest, PressOverTheInterfaceReachesNoObject) {
    ObjectRef block = Pressable({0, 0}, 0);
    Frames(1);
    overInterface = true;
    PressAt({0, 0});
    EXPECT_TRUE(presses.IsOverInterface());
    EXPECT_EQ(Log(block)->Count("press"), 0);
    overInterface = false;
    // The block never got the press, so the release must not tell it of a leave.
    PointerFrame({0, 0}, false, false, true);
    EXPECT_FALSE(presses.IsOverInterface());
    EXPECT_EQ(Log(block)->Count("leave"), 0);
}

struct LeaveCase {
    const char* name;
    Vec2 nextAt;
    bool held;
    bool released;
    // Leaves heard by the end of the frame at nextAt; the frames after it bring the total to one
    // in each case.
    int leaves;
};

void PrintTo(const LeaveCase& c, std::ostream* out) { *out << c.name; }

class LeaveTest : public PressTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeaveTest, PointerLeavingThePressedColliderIsToldOnce) {
    const LeaveCase& c = GetParam();
    ObjectRef block = Pressable({0, 0}, 0);
    Frames(1);
    PressAt({0, 0});
    PointerFrame(c.nextAt, c.held, false, c.released);
    EXPECT_EQ(Log(block)->Count("leave"), c.leaves);
    // Nothing more once the pointer is off or up.
    PointerFrame({3, 3}, c.held);
    PointerFrame({3, 3}, false, false, true);
    EXPECT_EQ(Log(block)->Count("leave"), 1);
    EXPECT_EQ(Log(block)->Count("press"), 1);
}

// The block reaches 0.5 from its centre, so 0.3 is still on it and 0.8 is off. Letting go counts
// as a leave even with the pointer over the block.
INSTANTIATE_TEST_SUITE_P(
    Moves, LeaveTest,
    ::testing::Values(LeaveCase{"MovesWithinTheCollider", {0.3f, -0.3f}, true, false, 0},
                      LeaveCase{"MovesOff", {0.8f, 0}, true, false, 1},
                      LeaveCase{"ReleasedOnIt", {0, 0}, false, true, 1},
                      LeaveCase{"ReleasedOffIt", {2, 0}, false, true, 1}),
    [](const ::testing::TestParamInfo<LeaveCase>& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(PressTest, PressAndReleaseInOneFrameLeaveAtOnce) {
    ObjectRef block = Pressable({0, 0}, 0);
    Frames(1);
    // The button is up again by the end of the frame, so held is false while both one-frame flags
    // are set.
    PointerFrame({0, 0}, false, true, true);
    EXPECT_EQ(Log(block)->Count("press"), 1);
    EXPECT_EQ(Log(block)->Count("leave"), 1);
}

TEST_F(PressTest, PressedColliderDestroyedWhileHeldIsForgotten) {
    ObjectRef block = Pressable({0, 0}, 0);
    Frames(1);
    PressAt({0, 0});
    Destroy(block);
    Frames(1);
    PointerFrame({2, 2}, true);
    EXPECT_FALSE(presses.Pressed());
}

TEST_F(PressTest, PressFollowsAColliderMovedWithItsGroup) {
    ObjectRef group = world().CreateObject("wave");
    ObjectRef block = Block({0, 0}, {1, 1}, group);
    Frames(1);
    group->SetLocalPosition({2, 0, 0});
    Frames(1);
    // The block itself was not moved, only its parent. Its old place ended at x = 0.5, so a
    // collider left behind would miss this press.
    PressAt({2, 0});
    EXPECT_EQ(Log(block)->Count("press"), 1);
}

// Ten units over 960 pixels make 96 pixels a unit, so the corner is 270 / 96 = 2.8125 across and
// 480 / 96 = 5 up from the centre.
TEST(DesignedView, TenUnitsHighAroundTheOrigin) {
    Pointer::SetScreen({540, 960});
    Vec2 centre = PointerPressDispatcher::DesignedViewToWorld({270, 480});
    Vec2 topRight = PointerPressDispatcher::DesignedViewToWorld({540, 960});
    EXPECT_NEAR(centre.x, 0, 1e-5f);
    EXPECT_NEAR(centre.y, 0, 1e-5f);
    EXPECT_NEAR(topRight.x, 2.8125f, 1e-4f);
    EXPECT_NEAR(topRight.y, 5, 1e-4f);
}

}  // namespace
}  // namespace volley::platform::testing

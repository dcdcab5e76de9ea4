/*
 * Checks that a ball bounces off each kind of target at full speed and in the mirrored direction.
 * Each case builds its target, lets the ball fly for 60 frames, then compares the final velocity
 * with what both sides recorded in their touch logs. A last test repeats the bounce many times in
 * a closed room to show that small losses do not add up.
 */
#include <cmath>

#include "physics_fixture.h"

namespace volley::platform::testing {
namespace {

constexpr float kSpeed = 6;
// Each part of a 45 degree velocity whose length is kSpeed, about 4.24.
const float kDiagonal = kSpeed / std::sqrt(2.f);

struct BounceCase {
    const char* name;
    // A function and not an object, because the target can only be made in the world of the test
    // that is running.
    std::function<ObjectRef(PhysicsTest&)> makeTarget;
    Vec2 ballStart;
    Vec2 ballVelocity;
    Vec2 velocityAfter;
};

// Without this GoogleTest would print the case as raw bytes.
void PrintTo(const BounceCase& c, std::ostream* out) { *out << c.name; }

class BounceTest : public PhysicsTest, public ::testing::WithParamInterface<BounceCase> {};

// With the ball's unit direction this gives 1 for a head-on normal and about 0.71 at 45 degrees,
// so the 0.5 limit accepts both and rejects a normal that points backwards.
float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

TEST_P(BounceTest, KeepsItsSpeedAndHearsThePostBounceVelocity) {
    const BounceCase& c = GetParam();
    ObjectRef target = c.makeTarget(*this);
    ObjectRef ball = Ball(c.ballStart, c.ballVelocity);
    Frames(60);

    // Asserted, not just expected, since the entries are read from the logs below.
    ASSERT_EQ(Log(ball)->Count("contact"), 1);
    ASSERT_EQ(Log(target)->Count("contact"), 1);
    Vec2 after = Body(ball)->Velocity();
    EXPECT_NEAR(after.x, c.velocityAfter.x, 0.05f);
    EXPECT_NEAR(after.y, c.velocityAfter.y, 0.05f);

    // Told after the step, so the bounce has already happened.
    const TouchLog::Heard& ballHeard = Log(ball)->First("contact");
    EXPECT_NEAR(ballHeard.ownVelocity.x, c.velocityAfter.x, 0.05f);
    EXPECT_NEAR(ballHeard.ownVelocity.y, c.velocityAfter.y, 0.05f);
    EXPECT_EQ(ballHeard.other, target);
    EXPECT_EQ(ballHeard.otherTag, target->Tag());
    const TouchLog::Heard& targetHeard = Log(target)->First("contact");
    EXPECT_EQ(targetHeard.other, ball);
    EXPECT_EQ(targetHeard.otherTag, "Ball");

    // Each side's normal points at the other.
    EXPECT_GT(Dot(ballHeard.normal, c.ballVelocity.Normalized()), 0.5f);
    EXPECT_NEAR(targetHeard.normal.x, -ballHeard.normal.x, 1e-5f);
    EXPECT_NEAR(targetHeard.normal.y, -ballHeard.normal.y, 1e-5f);
    EXPECT_NEAR((ballHeard.point - targetHeard.point).Length(), 0, 1e-5f);
}

// An upright face flips x and keeps y. The triangle's 45 degree face turns (0, -6) into (-6, 0).
INSTANTIATE_TEST_SUITE_P(
    Targets, BounceTest,
    ::testing::Values(
        BounceCase{"EdgeWallHeadOn", [](PhysicsTest& test) { return test.Wall({{2, -3}, {2, 3}}); }, {0, 0}, {kSpeed, 0},
                   {-kSpeed, 0}},
        BounceCase{"EdgeWallAtAnAngle", [](PhysicsTest& test) { return test.Wall({{2, -3}, {2, 3}}); }, {0, 0},
                   {kDiagonal, kDiagonal}, {-kDiagonal, kDiagonal}},
        BounceCase{"BoxFromBelow", [](PhysicsTest& test) { return test.Block({0, 2}, {1, 0.5f}); }, {0, 0}, {0, kSpeed},
                   {0, -kSpeed}},
        BounceCase{"BoxSideAtAnAngle", [](PhysicsTest& test) { return test.Block({2, 0}, {0.5f, 4}); }, {0, -1},
                   {kDiagonal, kDiagonal}, {-kDiagonal, kDiagonal}},
        // The slanted face looks up and to the left: a falling ball leaves sideways.
        BounceCase{"TriangleTurnsAFallingBallSideways",
                   [](PhysicsTest& test) { return test.Triangle({{-1, -1}, {1, -1}, {1, 1}}); }, {-0.3f, 2},
                   {0, -kSpeed}, {-kSpeed, 0}}),
    [](const ::testing::TestParamInfo<BounceCase>& caseInfo) { return std::string(caseInfo.param.name); });

// Bounce after bounce inside a closed box of walls: the speed never fades.
TEST_F(PhysicsTest, BallKeepsItsSpeedOverManyBouncesInsideWalls) {
    // The first point is repeated at the end to close the loop; without it the left side would be
    // open.
    ObjectRef walls = Wall({{-2, -3}, {2, -3}, {2, 3}, {-2, 3}, {-2, -3}});
    Block({0.5f, 0.5f}, {0.6f, 0.6f});
    ObjectRef ball = Ball({-1, -1}, {7, 9.3f});
    float speed = Body(ball)->Velocity().Length();
    // At about 11.6 units a second this is some 116 units of flight in a room 4 by 6.
    Frames(600);
    EXPECT_GT(Log(ball)->Count("contact"), 20);
    EXPECT_NEAR(Body(ball)->Velocity().Length(), speed, 0.01f * speed);
    Vec2 at = Position(ball);
    // The ball moves about 0.19 a frame and the walls are bare lines, so this would show a step
    // that jumped over one.
    EXPECT_LT(std::abs(at.x), 2.f);
    EXPECT_LT(std::abs(at.y), 3.f);
    (void)walls;
}

}  // namespace
}  // namespace volley::platform::testing

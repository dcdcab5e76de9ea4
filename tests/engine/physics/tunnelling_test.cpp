/*
 * Fires balls so fast that they cover more than the barrier's thickness in one physics step, and
 * checks after each frame that they are still on the near side. One test shoots at fixed barriers
 * from several angles, the other at a block that its parent group moves.
 */
#include <cmath>

#include "physics_fixture.h"

namespace volley::platform::testing {
namespace {

// Four times the fastest ball the game fires.
constexpr float kTestSpeed = 80;

enum class Obstacle { ThinBox, EdgeWall };

struct ShotCase {
    Obstacle obstacle;
    float angleDegrees;  // from straight at the obstacle
};

// GoogleTest allows no minus sign in a test name, so -33 at the edge wall becomes EdgeWallMinus33.
// Fractions are cut off, so angles for one obstacle must differ in whole degrees.
std::string ShotName(const ShotCase& shot) {
    const std::string obstacle = shot.obstacle == Obstacle::ThinBox ? "ThinBox" : "EdgeWall";
    const int angle = static_cast<int>(shot.angleDegrees);
    return obstacle + (angle < 0 ? "Minus" : "") + std::to_string(std::abs(angle));
}

void PrintTo(const ShotCase& shot, std::ostream* out) { *out << ShotName(shot); }

class TunnellingTest : public PhysicsTest, public ::testing::WithParamInterface<ShotCase> {};

// A barrier along x = 0, the ball coming from the left.
TEST_P(TunnellingTest, FastBallNeverPassesThrough) {
    const ShotCase& shot = GetParam();
    ObjectRef barrier = shot.obstacle == Obstacle::ThinBox ? Block({0, 0}, {0.02f, 40})
                                                           : Wall({{0, -20}, {0, 20}});
    float radians = shot.angleDegrees * kDegToRad;
    // At 80 units a second a frame covers 1.33 units. Shot straight from -1.3, an unstopped ball
    // would be at 0.03 after one frame, already beyond the barrier.
    ObjectRef ball = Ball({-1.3f, 0}, {kTestSpeed * std::cos(radians), kTestSpeed * std::sin(radians)});
    for (int frame = 0; frame < 30; ++frame) {
        Frames(1);
        ASSERT_LT(Position(ball).x, 0.f) << "through the barrier at frame " << frame;
    }
    // Exactly one contact: the ball did reach the barrier, and after the bounce nothing sends it
    // back.
    EXPECT_EQ(Log(ball)->Count("contact"), 1);
    EXPECT_LT(Body(ball)->Velocity().x, 0.f);
    (void)barrier;
}

std::vector<ShotCase> Shots() {
    std::vector<ShotCase> shots;
    for (Obstacle obstacle : {Obstacle::ThinBox, Obstacle::EdgeWall}) {
        for (float angle : {0.f, 10.f, 25.f, 40.f, 55.f, 70.f, -33.f}) shots.push_back({obstacle, angle});
    }
    return shots;
}

INSTANTIATE_TEST_SUITE_P(Angles, TunnellingTest, ::testing::ValuesIn(Shots()),
                         [](const ::testing::TestParamInfo<ShotCase>& caseInfo) { return ShotName(caseInfo.param); });

// A block sinking into a ball's path each step (moved, not simulated) still stops it.
TEST_F(PhysicsTest, FastBallStopsAtABlockMovedByItsGroup) {
    ObjectRef group = world().CreateObject("wave");
    group->AddComponent<Mover>()->perStep = {0, -0.03f, 0};
    // The ball would go from -1 to 0.33 and then to 1.67, jumping the block, which has sunk to
    // about 0.94 by the second step.
    ObjectRef block = Block({0, 1}, {3, 0.02f}, group);
    ObjectRef ball = Ball({0.2f, -1}, {0, kTestSpeed});
    for (int frame = 0; frame < 20; ++frame) {
        Frames(1);
        ASSERT_LT(Position(ball).y, block->WorldPosition().y) << "through the block at frame " << frame;
    }
    EXPECT_EQ(Log(ball)->Count("contact"), 1);
}

}  // namespace
}  // namespace volley::platform::testing

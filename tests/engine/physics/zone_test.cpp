/*
 * Checks when zones, which are trigger colliders, report that something entered them: once per
 * entry, to both objects, and without a bounce. The scenes cover moving balls, blocks carried by a
 * sinking group, and a beam whose box grows by scaling. Each test runs a known number of frames at
 * fixed speeds and then reads the TouchLogs of both sides, so the frame counts and the distances
 * belong together.
 */
#include "physics_fixture.h"

namespace volley::platform::testing {
namespace {

TEST_F(PhysicsTest, BallEnteringAZoneIsToldOnceOnBothSides) {
    ObjectRef boundary = Zone({0, -3}, {6, 1}, "Boundary");
    ObjectRef ball = Ball({0, 0}, {0, -6});
    // The ball falls 0.1 a frame, so it ends near y = -5, well below the zone, which covers -3.5
    // to -2.5.
    Frames(50);  // through the whole zone and out below

    // These have to be asserts: First throws when nothing of its kind was heard, so the test must
    // stop here if an entry is missing.
    ASSERT_EQ(Log(ball)->Count("zone"), 1);
    ASSERT_EQ(Log(boundary)->Count("zone"), 1);
    EXPECT_EQ(Log(ball)->Count("contact"), 0);
    EXPECT_EQ(Log(ball)->First("zone").otherTag, "Boundary");
    EXPECT_EQ(Log(ball)->First("zone").other, boundary);
    EXPECT_EQ(Log(boundary)->First("zone").otherTag, "Ball");
    // A zone does not bounce.
    EXPECT_NEAR(Body(ball)->Velocity().y, -6, 1e-4f);
    EXPECT_LT(Position(ball).y, -3.5f);
}

TEST_F(PhysicsTest, BallLeavingAndComingBackEntersAgain) {
    ObjectRef zone = Zone({0, 0}, {1, 1}, "Merge");
    ObjectRef ball = Ball({-2, 0}, {6, 0});
    // Six units in 60 frames take the ball from -2 to 4, clear of the zone's edge at 0.5. The way
    // back crosses the zone once more.
    Frames(60);
    Body(ball)->SetVelocity({-6, 0});
    Frames(60);
    EXPECT_EQ(Log(zone)->Count("zone"), 2);
}

TEST_F(PhysicsTest, BallSwitchedBackOnInsideAZoneEntersAgain) {
    ObjectRef zone = Zone({0, 0}, {2, 2}, "Boundary");
    ObjectRef ball = Ball({0, 0}, {0, 0});
    Frames(2);
    ASSERT_EQ(Log(zone)->Count("zone"), 1);
    // No frame runs between off and on, so the switch itself has to end the old touch. The ball
    // does not move, so nothing else could make it new.
    ball->SetActive(false);
    ball->SetActive(true);
    Frames(2);
    EXPECT_EQ(Log(zone)->Count("zone"), 2);
}

// Box2D pairs nothing that is not dynamic: the adapter finds these itself.
TEST_F(PhysicsTest, BlockSinkingWithItsGroupEntersTheBottomZoneOnce) {
    ObjectRef boundary = Zone({0, -5}, {6, 1}, "Boundary");
    ObjectRef group = world().CreateObject("wave");
    group->SetLocalPosition({0, 0, 0});
    group->AddComponent<Mover>()->perStep = {0, -0.05f, 0};
    ObjectRef block = Block({1, 0}, {0.5f, 0.5f}, group);
    // Eighty steps of 0.05 sink the block to about -4, with its bottom at -4.25. It reaches the
    // zone's top around step 85, and after 120 steps it has passed right through.
    Frames(80);
    ASSERT_LT(block->WorldPosition().y, -3.9f);
    ASSERT_EQ(Log(block)->Count("zone"), 0);  // not yet: its bottom is above the zone's top at -4.5

    Frames(40);
    ASSERT_EQ(Log(block)->Count("zone"), 1);
    EXPECT_EQ(Log(block)->First("zone").otherTag, "Boundary");
    EXPECT_EQ(Log(block)->First("zone").other, boundary);
    ASSERT_EQ(Log(boundary)->Count("zone"), 1);
    EXPECT_EQ(Log(boundary)->First("zone").otherTag, "Block");
}

// The laser's beam: a kinematic zone child whose local scale grows each
// frame, sweeping over blocks that sit still or sink.
class Beam : public Behaviour<Beam> {
public:
    float growthPerFrame = 0.5f;
    float length = 0;
    void OnFrame() override {
        length += growthPerFrame;
        // Holding the length at zero lets a negative growth run for extra frames without turning
        // the box inside out, and the next sweep starts from nothing.
        if (length < 0) length = 0;
        Object().SetLocalScale({length, 1, 1});
    }
};

enum class InTheBeam { StillBlock, SinkingBlock, RestingBall };

struct BeamCase {
    const char* name;
    InTheBeam target;
};

void PrintTo(const BeamCase& c, std::ostream* out) { *out << c.name; }

class BeamTest : public PhysicsTest, public ::testing::WithParamInterface<BeamCase> {
public:
    ObjectRef MakeLaser(ObjectRef parent) {
        ObjectRef laser = world().CreateObject("laser", parent);
        laser->AddComponent<Rigidbody2D>()->SetType(BodyType::Kinematic);
        ObjectRef beam = world().CreateObject("beam", laser);
        beam->SetTag("Merge");
        // Starts with no width, matching length = 0 until the first OnFrame sets the scale.
        beam->SetLocalScale({0, 1, 1});
        beam->AddComponent<Rigidbody2D>()->SetType(BodyType::Kinematic);
        Ref<BoxCollider2D> zone = beam->AddComponent<BoxCollider2D>();
        zone->SetSize({1, 0.2f});
        zone->SetTrigger(true);
        beam->AddComponent<TouchLog>();
        beam->AddComponent<Beam>();
        return beam;
    }
};

TEST_P(BeamTest, GrowingZoneEntersWhatItReachesOncePerSweep) {
    InTheBeam target = GetParam().target;
    ObjectRef wave = world().CreateObject("wave");
    if (target == InTheBeam::SinkingBlock) wave->AddComponent<Mover>()->perStep = {0, -0.001f, 0};
    ObjectRef beam = MakeLaser(wave);
    // The ball stands outside the wave, while a block shares it with the laser, so both sink
    // together and stay level.
    ObjectRef block = target == InTheBeam::RestingBall ? Ball({3, 0}, {0, 0}) : Block({3, 0}, {0.5f, 0.5f}, wave);
    std::string tag = block->Tag();
    // The length is 5 by now, so the beam ends at 2.5, short of the block's near side at 2.75 and
    // the ball's at about 2.92.
    Frames(10);  // half-length 2.5: not there yet
    EXPECT_EQ(Log(block)->Count("zone"), 0);

    Frames(4);  // half-length 4.5: over the block
    ASSERT_EQ(Log(block)->Count("zone"), 1);
    EXPECT_EQ(Log(block)->First("zone").otherTag, "Merge");
    EXPECT_EQ(Log(beam)->Count("zone"), 1);
    EXPECT_EQ(Log(beam)->First("zone").otherTag, tag);

    Frames(10);  // still growing over it: no second entry
    EXPECT_EQ(Log(block)->Count("zone"), 1);

    beam->GetComponent<Beam>()->growthPerFrame = -1;
    // The length falls from 12 to zero in 12 frames and stays there. That ends the touch, so
    // reaching the target again counts as a second entry.
    Frames(20);  // collapsed to nothing
    beam->GetComponent<Beam>()->growthPerFrame = 1;
    Frames(10);  // the next sweep
    EXPECT_EQ(Log(block)->Count("zone"), 2);
}

INSTANTIATE_TEST_SUITE_P(Targets, BeamTest,
                         ::testing::Values(BeamCase{"StillBlock", InTheBeam::StillBlock},
                                           BeamCase{"BlockSinkingWithTheWave", InTheBeam::SinkingBlock},
                                           BeamCase{"RestingBall", InTheBeam::RestingBall}),
                         [](const ::testing::TestParamInfo<BeamCase>& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(PhysicsTest, ZoneScaledToNothingTouchesNothing) {
    ObjectRef zone = Zone({0, 0}, {1, 1}, "Merge");
    zone->SetLocalScale({0, 1, 1});
    ObjectRef block = Block({0, 0}, {0.5f, 0.5f});
    ObjectRef ball = Ball({0, 0}, {0, 0});
    Frames(3);
    EXPECT_EQ(Log(block)->Count("zone"), 0);
    EXPECT_EQ(Log(ball)->Count("zone"), 0);
    // Neither the block nor the ball has moved; giving the zone its width back is enough for both
    // to enter it.
    zone->SetLocalScale({1, 1, 1});
    Frames(1);
    EXPECT_EQ(Log(block)->Count("zone"), 1);
    EXPECT_EQ(Log(ball)->Count("zone"), 1);
}

// Neither collider is a trigger and neither object is dynamic, so their overlap gives no zone
// entry and no contact.
TEST_F(PhysicsTest, WallsAndBlocksThatMeetAreNoZoneEntry) {
    ObjectRef wall = Wall({{0, -1}, {0, 1}});
    ObjectRef block = Block({0, 0}, {0.5f, 0.5f});
    Frames(3);
    EXPECT_TRUE(Log(wall)->heard.empty());
    EXPECT_TRUE(Log(block)->heard.empty());
}

}  // namespace
}  // namespace volley::platform::testing

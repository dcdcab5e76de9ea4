/*
 * Checks a laser whose beam grows and shrinks again after a ball enters it. The first fixture has
 * no physics: it calls the zone callback directly and steps frames of a chosen length, so beam
 * lengths, end points and colours can be compared with exact numbers. The second puts the laser
 * into real physics with its own trigger and a beam zone, and looks only at what a sweep does to
 * blocks and money. The two halves meet in the hit zone's scale, which the first checks as a
 * number and the second relies on for reach.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "battlefield/block.h"
#include "battlefield/damage_source.h"
#include "battlefield/game_manager.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/line_drawer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "shooter/laser.h"
#include "support/game_fixture.h"

namespace volley {
namespace {

using platform::Color;
using platform::Contact;
using platform::ObjectRef;
using platform::Ref;
using platform::Vec2;
using platform::Vec3;
using platform::BodyType;

// A laser item of a wave, the wave standing at (1, 2); the wave manager
// only lends its colours (its first-visit tutorial keeps waves away).
class LaserTest : public testing::GameTest {
protected:
    Ref<GameManager> gm;
    Ref<Laser> laser;
    ObjectRef wave;

    void SetUp() override {
        Build([&] {
            gm = Provided(world().CreateObject("GameManager")->AddComponent<GameManager>());
            gm->colors = {Color{1, 0, 0, 1}, Color{0, 1, 0, 1}, Color{0, 0, 1, 1}};
        });
        wave = world().CreateObject("Wave");
        wave->SetWorldPosition({1, 2, 0});
        laser = MakeLaser();
        // The laser picks its colours at its start, so this frame has to run before a test looks
        // at them.
        Frames(1);
    }

    Ref<Laser> MakeLaser() {
        ObjectRef item = world().CreateObject("Laser", wave);
        item->SetLocalPosition({0.5f, -1, 0});
        auto made = item->AddComponent<Laser>();
        made->sp1 = item->AddComponent<platform::SpriteRenderer>();
        made->sp2 = world().CreateObject("Glow", item)->AddComponent<platform::SpriteRenderer>();
        made->lineRenderer = item->AddComponent<platform::LineDrawer>();
        // A bare object without a collider component; here only the scale the laser gives it is
        // checked.
        made->collider = world().CreateObject("HitZone", item);
        made->collider->SetTag("Merge");
        return made;
    }

    void BallEnters() {
        ObjectRef ball = world().CreateObject("Ball");
        ball->SetTag("Ball");
        // Each call brings a new ball, and the callback runs at once rather than in the next
        // frame.
        laser->OnZoneEnter(Contact{ball, "Ball", {}, {}});
    }

    // Half-lengths from the entry (its own frame) until the sweep ends.
    std::vector<float> Sweep(double frameSeconds) {
        // The entry itself already moves the beam one step. Running a frame of the wanted length
        // first makes that step use the same frame time as the rest.
        Frames(1, frameSeconds);
        BallEnters();
        std::vector<float> lengths{laser->lineLength};
        // The cap of 40 ends the loop even if the sweep never does; the length comparison then
        // fails instead of the test hanging.
        while (laser->inUsage && lengths.size() < 40) {
            Frames(1, frameSeconds);
            lengths.push_back(laser->lineLength);
        }
        return lengths;
    }

    static void ExpectSweep(const std::vector<float>& seen, const std::vector<float>& expected) {
        ASSERT_EQ(seen.size(), expected.size());
        // Leaves out the last value, which is compared without tolerance below. The size check
        // above returns early on a mismatch, so expected[i] stays in range.
        for (size_t i = 0; i + 1 < seen.size(); ++i) EXPECT_NEAR(seen[i], expected[i], 0.01) << "frame " << i;
        EXPECT_EQ(seen.back(), 0.f) << "the sweep ends on exactly 0";
    }
};

TEST_F(LaserTest, TakesOneOfTheBlockColoursOnBeamAndBothPictures) {
    for (int i = 0; i < 12; ++i) {
        Ref<Laser> another = MakeLaser();
        Frames(1);
        Color color = another->lineRenderer->color;
        EXPECT_NE(std::find(gm->colors.begin(), gm->colors.end(), color), gm->colors.end());
        EXPECT_EQ(another->sp1->color, color);
        EXPECT_EQ(another->sp2->color, color);
        EXPECT_EQ(another->gm, gm);
    }
}

TEST_F(LaserTest, SweepAtSixtyFramesASecond) {
    std::vector<float> seen = Sweep(1.0 / 60.0);
    // The half-length changes by 80 units a second, which is 80 / 60 = 1.333 a frame. Six steps
    // lead up to 8 and six back to about 0; one more frame ends the sweep and sets exactly 0,
    // making 13 values.
    ExpectSweep(seen, {1.333f, 2.667f, 4.f, 5.333f, 6.667f, 8.f, 6.667f, 5.333f, 4.f, 2.667f, 1.333f, 0.f, 0.f});
    EXPECT_LT(std::abs(seen[seen.size() - 2]), 1e-4f);
    EXPECT_FALSE(laser->inUsage);
}

TEST_F(LaserTest, SweepAtThirtyFramesASecond) {
    std::vector<float> seen = Sweep(1.0 / 30.0);
    // Twice the frame time gives steps of 2.667: three up, three down and the closing frame. The
    // sweep thus takes the same time at either frame rate.
    ExpectSweep(seen, {2.667f, 5.333f, 8.f, 5.333f, 2.667f, 0.f, 0.f});
    EXPECT_LT(std::abs(seen[seen.size() - 2]), 1e-4f);
}

TEST_F(LaserTest, ASecondBallDuringASweepChangesNothingAndOneAfterItFiresAgain) {
    BallEnters();
    EXPECT_TRUE(laser->inUsage);
    Frames(3);
    float before = laser->lineLength;
    BallEnters();
    EXPECT_EQ(laser->lineLength, before);
    std::vector<float> rest;
    while (laser->inUsage) {
        Frames(1);
        rest.push_back(laser->lineLength);
    }
    // A full sweep at this rate has 13 values. The entry gave one and the three frames before the
    // second ball gave three, which leaves 9; a restart or an extra step from that ball would
    // change the number.
    EXPECT_EQ(rest.size(), 9u) << "the first sweep runs its course alone";

    BallEnters();
    EXPECT_TRUE(laser->inUsage);
    EXPECT_NEAR(laser->lineLength, 1.333f, 0.01);
}

TEST_F(LaserTest, OnlyBallsStartASweep) {
    ObjectRef block = world().CreateObject("Block");
    block->SetTag("Block");
    laser->OnZoneEnter(Contact{block, "Block", {}, {}});
    EXPECT_FALSE(laser->inUsage);
    EXPECT_EQ(laser->lineLength, 0.f);
}

TEST_F(LaserTest, BeamRunsAlongItsAxisThroughTheCentreAndSizesTheHitZone) {
    struct Case {
        bool vertical;
        Vec2 start, end;
        Vec3 zoneScale;
    };
    // The item stands at (1.5, 1) in the world; half-length 2.
    const std::vector<Case> cases{{false, {-0.5f, 1}, {3.5f, 1}, {80, 1, 1}},
                                  {true, {1.5f, -1}, {1.5f, 3}, {1, 80, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vertical ? "vertical" : "horizontal");
        laser->isVertical = c.vertical;
        // Set by hand without starting a sweep; an idle laser leaves the length alone, so the next
        // frame draws exactly this one.
        laser->lineLength = 2;
        Frames(1);
        EXPECT_EQ(laser->lineRenderer->start, c.start);
        EXPECT_EQ(laser->lineRenderer->end, c.end);
        EXPECT_EQ(laser->collider->LocalScale(), c.zoneScale);
    }
}

// Drawn, the beam stops at the field's walls, and its glow and core run with it;
// the hit zone keeps its full length.
TEST_F(LaserTest, BeamIsDrawnOnlyBetweenTheWallsWithItsGlowAndCore) {
    laser->glowLine = laser->Object().AddComponent<platform::LineDrawer>();
    laser->coreLine = laser->Object().AddComponent<platform::LineDrawer>();
    // The first frame has already run the start, when the glow and core lines did not exist yet.
    laser->OnStart();  // colours the lines it now has
    laser->fieldHalfWidth = 2;
    laser->lineLength = 2;  // the item stands at (1.5, 1): the beam reaches x = 3.5
    Frames(1);
    for (const auto& line : {laser->lineRenderer, laser->glowLine, laser->coreLine}) {
        EXPECT_EQ(line->start, (Vec2{-0.5f, 1}));
        // Only the right end is cut, from 3.5 to the wall at 2. The left end at -0.5 lies inside
        // the field and stays.
        EXPECT_EQ(line->end, (Vec2{2, 1}));
    }
    EXPECT_EQ(laser->collider->LocalScale(), (Vec3{80, 1, 1}));
    const Color beam = laser->lineRenderer->color;
    EXPECT_LT(laser->glowLine->color.a, 0.5f) << "the glow is see-through";
    // Every block colour in this fixture has components that add up to 1, so the core must add up
    // to more than that.
    EXPECT_GT(laser->coreLine->color.r + laser->coreLine->color.g + laser->coreLine->color.b, beam.r + beam.g + beam.b)
        << "the core is brighter than the beam";
}

TEST_F(LaserTest, IdleBeamCollapsesOntoTheItemAndFollowsTheWave) {
    // The item hangs at (0.5, -1) below the wave, so it moves to (1.5, -4). With a half-length of
    // 0 both ends fall on that point and the zone's scale along the beam is 0.
    wave->SetWorldPosition({1, -3, 0});
    Frames(1);
    EXPECT_EQ(laser->lineRenderer->start, (Vec2{1.5f, -4}));
    EXPECT_EQ(laser->lineRenderer->end, (Vec2{1.5f, -4}));
    EXPECT_EQ(laser->collider->LocalScale(), (Vec3{0, 1, 1}));
}

// The laser on real physics: its own pass-through zone that balls fly
// through, its beam zone tagged "Merge" (base width 1/20, so 40 × the
// half-length spans the beam at scale 1), and blocks beside it.
class LaserOnThePlayfieldTest : public testing::GameTest {
protected:
    platform::PhysicsWorld physics{engine};
    Ref<Statistics> stats;
    Ref<LevelBar> bar;
    Ref<Laser> laser;

    void SetUp() override {
        Build([&] {
            stats = MakeStatistics().statistics;
            bar = MakeLevelBar().levelBar;
            auto gm = Provided(world().CreateObject("GameManager")->AddComponent<GameManager>());
            gm->colors = {Color{1, 0, 0, 1}};
            gm->fadeColors = {Color{0.4f, 0, 0, 1}};
            gm->blockColorSprites = {"square"};
            gm->blockFadeColorSprites = {"square_faded"};
            gm->triangleColorSprites = {"triangle"};
            gm->triangleFadeColorSprites = {"triangle_faded"};
            MakeLaser();
        });
        Frames(1);
        // Set after the first frame, so the start of the components cannot replace it. One hit
        // takes a block from 100 to 70.
        stats->ballDamage = 30;
        bar->allBlocksToUpgrade = 1000;
    }

    void MakeLaser() {
        ObjectRef item = world().CreateObject("Laser");
        item->AddComponent<platform::Rigidbody2D>()->SetType(BodyType::Kinematic);
        auto ownZone = item->AddComponent<platform::CircleCollider2D>();
        ownZone->SetRadius(0.3f);
        ownZone->SetTrigger(true);
        // No pictures or lines are assigned in this fixture, so the laser must run with the beam
        // zone alone.
        laser = item->AddComponent<Laser>();
        ObjectRef beam = world().CreateObject("HitZone", item);
        beam->SetTag("Merge");
        beam->AddComponent<platform::Rigidbody2D>()->SetType(BodyType::Kinematic);
        auto beamZone = beam->AddComponent<platform::BoxCollider2D>();
        // At the full half-length of 8 the scale is 320, and 320 × 0.05 = 16 units of width, 8 to
        // either side of the laser.
        beamZone->SetSize({0.05f, 0.2f});
        beamZone->SetTrigger(true);
        laser->collider = beam;
    }

    Ref<Block> MakeBlock(Vec2 at) {
        ObjectRef object = world().CreateObject("Block");
        object->SetTag("Block");
        object->SetWorldPosition({at.x, at.y, 0});
        auto block = object->AddComponent<Block>();
        block->hp = 100;
        object->AddComponent<platform::SpriteRenderer>();
        world().CreateObject("HpText", object)->AddComponent<platform::TextMesh>();
        block->sp = world().CreateObject("Glow", object)->AddComponent<platform::SpriteRenderer>();
        object->AddComponent<platform::Rigidbody2D>()->SetType(BodyType::Kinematic);
        object->AddComponent<platform::BoxCollider2D>()->SetSize({0.5f, 0.5f});
        return block;
    }

    // A ball flying up through the laser from below.
    void ShootThrough() {
        ObjectRef ball = world().CreateObject("Ball");
        ball->SetTag("Ball");
        ball->SetWorldPosition({0, -2, 0});
        ball->AddComponent<testing::TestBall>();
        auto body = ball->AddComponent<platform::Rigidbody2D>();
        body->SetGravityScale(0);
        // From y = -2 the ball needs about 0.16 seconds to touch the laser's zone of radius 0.3.
        // With a sweep of 13 frames after that, everything fits into the 30 frames the test runs,
        // and by then the ball has left the zone again. Gravity is off so that this timing holds.
        body->SetVelocity({0, 10});
        ball->AddComponent<platform::CircleCollider2D>()->SetRadius(0.1f);
    }
};

TEST_F(LaserOnThePlayfieldTest, EachSweepHitsEveryBlockInReachOnce) {
    // This block spans x from 3.75 to 4.25, inside the reach of 8, while the next one begins at
    // 8.75. The beam covers the near block both while growing and while shrinking, and that must
    // count as one hit.
    Ref<Block> near = MakeBlock({4, 0});
    Ref<Block> beyond = MakeBlock({9, 0});
    DecimalValue money = stats->money;
    ShootThrough();
    Frames(30);
    EXPECT_FALSE(laser->inUsage) << "the sweep is over within half a second";
    EXPECT_EQ(near->hp, DecimalValue(70));
    // The money for the 30 points of damage to the near block alone; a second hit or one on the
    // far block would raise it.
    EXPECT_EQ(stats->money - money, DecimalValue(60));
    EXPECT_EQ(beyond->hp, DecimalValue(100)) << "the beam reaches just over 8";

    // A second ball starts a new sweep, which must hit the near block again: 70 goes down to 40.
    ShootThrough();
    Frames(30);
    EXPECT_EQ(near->hp, DecimalValue(40));
    EXPECT_EQ(beyond->hp, DecimalValue(100));
}

}  // namespace
}  // namespace volley

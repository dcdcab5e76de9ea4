/*
 * Drives one laser by hand and checks what it takes to start a sweep, the beam's half-length after
 * each frame, and the colours and geometry it passes on to its drawers and hit zone. SetUp hangs
 * the laser under a wave and runs one frame, so a test meets it already settled. A ball is
 * reported by calling the zone handler directly, and engine frames then carry the sweep on until
 * inUsage drops.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "battlefield/game_manager.h"
#include "game_fixture.h"
#include "platform/render/line_drawer.h"
#include "platform/render/sprite_renderer.h"
#include "shooter/laser.h"

namespace volley {
namespace {

using platform::Color;
using platform::Contact;
using platform::ObjectRef;
using platform::Ref;
using platform::Vec2;
using platform::Vec3;

// A laser item of a wave, the wave standing at (1, 2); the wave manager
// only lends its colours (its first-visit tutorial keeps waves away).
class LaserTest : public testing::GameTest {
protected:
    Ref<GameManager> gm;
    Ref<Laser> laser;
    ObjectRef wave;

    void SetUp() override {
        // The manager is made inside Build so that its colours are filled in before it wakes.
        Build([&] {
            gm = world().CreateObject("GameManager")->AddComponent<GameManager>();
            gm->colors = {Color{1, 0, 0, 1}, Color{0, 1, 0, 1}, Color{0, 0, 1, 1}};
        });
        wave = world().CreateObject("Wave");
        wave->SetWorldPosition({1, 2, 0});
        laser = MakeLaser();
        // Colours and the link to the manager are expected after a laser's first frame, so that
        // frame is spent here, once all fields are wired.
        Frames(1);
    }

    Ref<Laser> MakeLaser() {
        ObjectRef item = world().CreateObject("Laser", wave);
        // Relative to the wave: (1, 2) plus (0.5, -1) puts the item at (1.5, 1) in the world, the
        // centre the beam test counts from.
        item->SetLocalPosition({0.5f, -1, 0});
        auto made = item->AddComponent<Laser>();
        made->sp1 = item->AddComponent<platform::SpriteRenderer>();
        made->sp2 = world().CreateObject("Glow", item)->AddComponent<platform::SpriteRenderer>();
        made->lineRenderer = item->AddComponent<platform::LineDrawer>();
        made->collider = world().CreateObject("HitZone", item);
        made->collider->SetTag("Merge");
        return made;
    }

    void BallEnters() {
        ObjectRef ball = world().CreateObject("Ball");
        ball->SetTag("Ball");
        laser->OnZoneEnter(Contact{ball, "Ball", {}, {}});
    }

    // Half-lengths from the entry (its own frame) until the sweep ends.
    std::vector<float> Sweep(double frameSeconds) {
        // The entry itself takes the first step, sized by the frame time in force. SetUp ran at
        // 1/60, so without this frame a sweep at 1/30 would not open with its own step of 2.667.
        Frames(1, frameSeconds);
        BallEnters();
        std::vector<float> lengths{laser->lineLength};
        // The cap of 40 lengths ends the loop if a sweep never finishes; the size check in
        // ExpectSweep then reports it.
        while (laser->inUsage && lengths.size() < 40) {
            Frames(1, frameSeconds);
            lengths.push_back(laser->lineLength);
        }
        return lengths;
    }

    static void ExpectSweep(const std::vector<float>& seen, const std::vector<float>& expected) {
        // Must be fatal, since the loop below indexes both lists by the size of the first.
        ASSERT_EQ(seen.size(), expected.size());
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
        // MakeLaser never sets gm, so the laser has to find the manager itself.
        EXPECT_EQ(another->gm, gm);
    }
}

TEST_F(LaserTest, SweepAtSixtyFramesASecond) {
    std::vector<float> seen = Sweep(1.0 / 60.0);
    // 1.333 per sixtieth is 80 units a second: six steps reach the peak of 8 and six more come
    // back to 0. One further frame closes the sweep, which makes 13 entries.
    ExpectSweep(seen, {1.333f, 2.667f, 4.f, 5.333f, 6.667f, 8.f, 6.667f, 5.333f, 4.f, 2.667f, 1.333f, 0.f, 0.f});
    // The last step down may leave a rounding remainder, so the entry before the last is only near
    // 0; the closing frame gives the exact 0.
    EXPECT_LT(std::abs(seen[seen.size() - 2]), 1e-4f);
    EXPECT_FALSE(laser->inUsage);
}

TEST_F(LaserTest, SweepAtThirtyFramesASecond) {
    std::vector<float> seen = Sweep(1.0 / 30.0);
    // The same 80 units a second in steps of 2.667: three up, three down and the closing frame.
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
    // A whole sweep has 13 entries; the entry took one and the three frames above took three,
    // which leaves 9.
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
        // Set by hand on an idle laser: the next frame lays the beam out from lineLength without
        // starting a sweep.
        laser->lineLength = 2;
        Frames(1);
        EXPECT_EQ(laser->lineRenderer->start, c.start);
        EXPECT_EQ(laser->lineRenderer->end, c.end);
        // The zone's scale is 40 times the half-length along the beam, here 2 * 40 = 80, and stays
        // 1 across it.
        EXPECT_EQ(laser->collider->LocalScale(), c.zoneScale);
    }
}

TEST_F(LaserTest, IdleBeamCollapsesOntoTheItemAndFollowsTheWave) {
    wave->SetWorldPosition({1, -3, 0});
    Frames(1);
    EXPECT_EQ(laser->lineRenderer->start, (Vec2{1.5f, -4}));
    EXPECT_EQ(laser->lineRenderer->end, (Vec2{1.5f, -4}));
    EXPECT_EQ(laser->collider->LocalScale(), (Vec3{0, 1, 1}));
}

}  // namespace
}  // namespace volley

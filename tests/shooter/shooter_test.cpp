/*
 * Checks how a held pointer becomes an aim, how the aim and the upgrade values become shots, and
 * how balls return to the pool or are recalled. Most tests set the pointer or a value, run whole
 * frames of a sixtieth of a second, and then read the player's fields or a ball's body. The
 * pointer has to be set before the frame that should see it. Steering and firing share the
 * player's state, so tests that only aim keep shots away, and tests that count shots leave room
 * under the ball limit. A second fixture checks the picture and marks that warn of low blocks.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "battlefield/block.h"
#include "battlefield/game_manager.h"
#include "engine/game_object.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/camera_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_interface.h"
#include "engine/ui/ui_rect.h"
#include "shooter/ball.h"
#include "shooter/player.h"
#include "shooter/shooter_sprite_controller.h"
#include "support/game_fixture.h"

namespace volley {
namespace {

using platform::ObjectRef;
using platform::PointerState;
using platform::Ref;
using platform::ScreenSize;
using platform::Vec2;

constexpr float kBallSpeed = 10.f;
constexpr float kShooterY = -1.8f;  // just above the bottom band, as in the game
constexpr float kMuzzleOffset = 0.5f;
// Has to equal the fixture's kFrame, the step Frames() runs by default, because timer expectations
// are written as multiples of it.
constexpr float kDt = 1.f / 60.f;

// The shooter part of a game scene on a 1080 × 1920 screen: money and track
// values, the wave manager (held back by the first-launch tutorial, so no
// block ever enters), a main camera, the shooter with its muzzle and guide,
// and a ball template. No physics world: balls keep the velocity they are
// given, which is what the shooter's rules are about.
class ShooterTest : public testing::GameTest {
protected:
    Ref<Statistics> stats;
    Ref<GameManager> gm;
    Ref<Player> player;
    // The shooter turns as a whole; muzzle and guide are its children, so both follow its
    // rotation.
    ObjectRef shooter;
    ObjectRef muzzle;
    ObjectRef guide;
    ObjectRef upgradePanel;

    void SetUp() override {
        // The pointer and screen are static, not part of the engine, so they are set before the
        // scene is built and put back in TearDown.
        platform::Pointer::SetScreen({1080, 1920});
        platform::Pointer::Set({});
        Build([&] {
            testing::StatisticsRig rig = MakeStatistics();
            stats = rig.statistics;
            upgradePanel = rig.upgradeHolder;
            gm = Provided(world().CreateObject("GameManager")->AddComponent<GameManager>());
            ObjectRef camera = world().CreateObject("MainCamera");
            camera->SetTag("MainCamera");
            camera->AddComponent<platform::Camera2D>();
            MakeShooter();
        });
        // One frame runs before the values below are set, so nothing done at start-up can replace
        // them.
        Frames(1);
        upgradePanel->SetActive(false);  // its backdrop would cover the whole field
        // Two shots a second, so a shot is due every 0.5 s, or about 30 frames. Tests that hold
        // the pointer for 10 frames after set-up finish before the first one.
        stats->fireRate = 2;
        stats->maxBallNum = 3;
        stats->ballSpeed = kBallSpeed;
        stats->ballDamage = 7;
        // Drops the time gathered during the set-up frame, so each test counts its first interval
        // from zero.
        player->shooterTimer = 0;
    }
    void TearDown() override {
        // Without this a finger still held at the end of one test would steer in the next.
        platform::Pointer::Set({});
        platform::Pointer::SetScreen({});
    }

    // Call inside Build(): the player's references are assigned after AddComponent, and must be in
    // place before it wakes.
    void MakeShooter() {
        shooter = world().CreateObject("Shooter");
        shooter->SetWorldPosition({0, kShooterY, 0});
        player = Provided(shooter->AddComponent<Player>());
        muzzle = world().CreateObject("Muzzle", shooter);
        // Upright, the muzzle sits at y = -1.8 + 0.5 = -1.3 in the world. As a child it swings
        // round the shooter when the barrel turns.
        muzzle->SetLocalPosition({0, kMuzzleOffset, 0});
        guide = world().CreateObject("Trajectories", shooter);
        guide->SetActive(false);
        player->fireTransform = muzzle;
        player->trajectories = guide;
        player->ballTemplate = MakeBallTemplate();
    }

    // One frame with the pointer held at a pixel height (mouse unless touch).
    void HoldAt(Vec2 pixels, int frames = 1, bool touch = false) {
        for (int i = 0; i < frames; ++i) {
            PointerState state{.held = true, .position = pixels};
            if (touch) {
                state.touchCount = 1;
                state.fingerId = 3;
                // The flag is used up by the first touch frame after BeginTouch(), so a hold of
                // several frames has one beginning. Mouse holds neither read nor clear it.
                state.firstTouchBegan = firstTouchFrame_;
                firstTouchFrame_ = false;
            }
            platform::Pointer::Set(state);
            Frames(1);
        }
    }
    // Call before a touch HoldAt(); without it the finger counts as one that was already down.
    void BeginTouch() { firstTouchFrame_ = true; }
    // The release is visible for exactly one frame; afterwards the pointer is idle, so later
    // frames do not see it again.
    void Release() {
        platform::Pointer::Set({.held = false, .position = {}, .releasedThisFrame = true});
        Frames(1);
        platform::Pointer::Set({});
    }

    // The screen pixel a world point is seen at.
    static Vec2 PixelOf(Vec2 world) { return platform::Camera2D::Main()->WorldToScreen(world); }
    // A pixel in the field, in the direction `degrees` from straight up (positive to the left).
    static Vec2 PixelTowards(float degrees) {
        float radians = degrees * platform::kDegToRad;
        // The point lies 2.5 units from the shooter's pivot, not from the muzzle, so turning the
        // barrel does not change the angle. For 40 degrees it is (-1.607, -1.8 + 1.915), that is
        // (-1.607, 0.115). Left is positive to match the sign of WorldRotation().
        return PixelOf(Vec2{0, kShooterY} + Vec2{-std::sin(radians), std::cos(radians)} * 2.5f);
    }

    std::vector<Ref<Ball>> BallsInPlay() { return platform::FindObjectsOf<Ball>(); }
    Ref<Ball> BallAt(size_t poolIndex) { return player->ballPool.at(poolIndex)->GetComponent<Ball>(); }
    platform::Rigidbody2D& BodyOf(const ObjectRef& ball) { return *ball->GetComponent<platform::Rigidbody2D>(); }
    // Takes a ball out of play as the boundary zone does.
    void ReachBoundary(const ObjectRef& ball) {
        // With no physics world nothing reports the contact, so the ball's handler is called
        // directly with the tag it would have met.
        ball->GetComponent<Ball>()->OnZoneEnter(platform::Contact{{}, "Boundary", {}, {}});
    }
    // Frames until the next shot (the frame of the shot included), at most `limit`.
    int FramesUntilShot(int limit = 600) {
        // Any change in the count ends the wait. The tests take balls back only between calls, so
        // a change seen here is a shot.
        const int32_t before = player->ballsInGame;
        for (int i = 1; i <= limit; ++i) {
            Frames(1);
            if (player->ballsInGame != before) return i;
        }
        // No shot within the limit, 10 seconds by default. Callers that need one check for a
        // result above zero.
        return -1;
    }

private:
    bool firstTouchFrame_ = false;
};

// ---------------------------------------------------------------- steering

TEST(SteeringBand, FollowsTheScreenShapeBands) {
    struct Case {
        float aspect;
        int32_t percent;
    };
    // Aspect is height over width. Rows come in pairs round each threshold: 1.67 still gives 30
    // and 1.671 gives 29, so the upper end belongs to the wider band.
    const Case cases[] = {
        {1.333f, 30}, {1.67f, 30}, {1.671f, 29}, {1.78f, 29}, {1.781f, 28}, {2.0f, 28},
        {2.001f, 27}, {2.1f, 27},  {2.101f, 26}, {2.2f, 26},  {2.201f, 25}, {2.5f, 25},
    };
    for (const Case& c : cases) EXPECT_EQ(Player::NoSteerBandPercent(c.aspect), c.percent) << c.aspect;
}

TEST(SteeringBand, LimitIsHundredthsOfTheHeightTimesTheBand) {
    struct Case {
        ScreenSize screen;
        int32_t limit;
    };
    // The height is divided by 100 in whole numbers before multiplying: 1920 gives 19, not 19.2,
    // and 19 * 29 = 551, where 29 percent taken exactly would be 556.8.
    const Case cases[] = {
        {{1080, 1620}, 16 * 30},  // 1.5
        {{1080, 1920}, 19 * 29},  // 1.78: 551
        {{720, 1280}, 12 * 29},   // the same shape, smaller
        {{1080, 2160}, 21 * 28},  // 2.0
        {{1080, 2220}, 22 * 27},  // 2.06
        {{1080, 2340}, 23 * 26},  // 2.17
        {{1080, 2400}, 24 * 25},  // 2.22
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Player::NoSteerLimitPixels(c.screen), c.limit) << c.screen.width << "x" << c.screen.height;
    }
}

TEST_F(ShooterTest, APressAtTheBandLimitNeverSteersOneAbove) {
    ASSERT_EQ(Player::NoSteerLimitPixels(platform::Pointer::Screen()), 551);
    // Pixel heights count from the bottom, so 552 is the first row above the band. Ten frames are
    // 0.167 s, long enough for steering to begin.
    HoldAt({900, 552}, 10);
    EXPECT_TRUE(guide->ActiveSelf());
    EXPECT_GT(player->difference.x, 0.5f) << "aims to the right, where the finger is";

    HoldAt({900, 551});
    EXPECT_FALSE(guide->ActiveSelf());
    EXPECT_EQ(player->trajectoryTimer, 0.f);
    // x = 200 is left of the middle at 540, so difference.x would turn negative if this press
    // steered, and 20 frames give it ample time.
    HoldAt({200, 551}, 20);
    EXPECT_GT(player->difference.x, 0.5f) << "inside the band the aim stays";
}

TEST_F(ShooterTest, SteeringWaitsForAPressLongerThanATenthOfASecond) {
    // Five frames are 0.083 s and the two below make 0.117 s. The sixth would land on 0.1 s
    // itself, where rounding decides, so it is not checked.
    HoldAt(PixelTowards(40), 5);
    EXPECT_FALSE(guide->ActiveSelf());
    EXPECT_EQ(player->difference, (Vec2{0, 1})) << "before the first steer balls fly straight up";

    HoldAt(PixelTowards(40), 2);
    EXPECT_TRUE(guide->ActiveSelf());
    EXPECT_NEAR(shooter->WorldRotation(), 40.f, 0.05f);

    Release();
    EXPECT_FALSE(guide->ActiveSelf());
    EXPECT_EQ(player->trajectoryTimer, 0.f);
    // The release above put the timer back to zero; otherwise these five frames would add to the
    // earlier seven and turn the barrel to -30.
    HoldAt(PixelTowards(-30), 5);
    Release();
    EXPECT_NEAR(shooter->WorldRotation(), 40.f, 0.05f) << "a quick tap leaves the aim as it was";
}

TEST_F(ShooterTest, TheFrameATouchBeginsCountsNoTime) {
    struct Case {
        bool touch;
        float timerAfterFirstFrame;
    };
    // A touch reads 0 and then 0.0167 s, a mouse press 0.0167 and then 0.0333 s. The release at
    // the end of each pass clears the timer for the next.
    for (const Case c : {Case{true, 0.f}, Case{false, kDt}}) {
        BeginTouch();
        HoldAt(PixelTowards(20), 1, c.touch);
        EXPECT_NEAR(player->trajectoryTimer, c.timerAfterFirstFrame, 1e-6f) << "touch " << c.touch;
        HoldAt(PixelTowards(20), 1, c.touch);
        EXPECT_NEAR(player->trajectoryTimer, c.timerAfterFirstFrame + kDt, 1e-6f) << "touch " << c.touch;
        Release();
    }
}

TEST_F(ShooterTest, PressesOverTheInterfaceNeverSteer) {
    platform::UiBuilder ui(world());
    ObjectRef canvas = ui.Canvas();
    ObjectRef panel = ui.Image(canvas, platform::UiPlace::Centre({1080, 400}, {0, 300}), platform::Color::White());
    const Vec2 overPanel = platform::InterfaceScreenBoxOf(*panel).Centre();
    // The panel must lie above the steering band, or the band alone could explain why nothing
    // steers.
    ASSERT_GT(overPanel.y, 552.f);
    ASSERT_TRUE(platform::IsOverInterface(overPanel));

    BeginTouch();
    // Half a second of touch, five times the wait, so a short press is not the reason the aim
    // stays.
    HoldAt(overPanel, 30, true);
    EXPECT_FALSE(guide->ActiveSelf());
    EXPECT_EQ(player->trajectoryTimer, 0.f);
    EXPECT_EQ(player->difference, (Vec2{0, 1}));

    Release();
    HoldAt(PixelTowards(30), 10);
    ASSERT_TRUE(guide->ActiveSelf());
    HoldAt(overPanel);
    EXPECT_FALSE(guide->ActiveSelf()) << "moving onto the interface stops steering at once";
    EXPECT_EQ(player->trajectoryTimer, 0.f);
    EXPECT_NEAR(shooter->WorldRotation(), 30.f, 0.05f);
}

TEST_F(ShooterTest, AFingerOnABlockHoldsTheAim) {
    HoldAt(PixelTowards(20), 10);
    ASSERT_TRUE(guide->ActiveSelf());
    // Set by hand because the scene has no block to press.
    player->isBlockTapped = true;  // as a block does while pressed
    const Vec2 aim = player->difference;
    HoldAt(PixelTowards(-50), 20);
    EXPECT_EQ(player->difference, aim);
    EXPECT_TRUE(guide->ActiveSelf()) << "the guide is left as it was";

    player->isBlockTapped = false;
    // A single frame is enough to turn the barrel, so the press did not have to wait its tenth of
    // a second again after the block was let go.
    HoldAt(PixelTowards(-50));
    EXPECT_NEAR(shooter->WorldRotation(), -50.f, 0.05f);
}

TEST_F(ShooterTest, OnlyTheDrawnBarrelStopsAtSeventyFiveDegrees) {
    // An interval of 1 / 0.01 = 100 s, far longer than the holds below.
    stats->fireRate = 0.01f;  // no shot while aiming
    struct Case {
        float pointed;
        float drawn;
    };
    for (const Case c : {Case{80, 75}, Case{-80, -75}, Case{60, 60}, Case{-74, -74}}) {
        HoldAt(PixelTowards(c.pointed), 10);
        EXPECT_NEAR(shooter->WorldRotation(), c.drawn, 0.05f) << c.pointed;
        // Turns the flight direction into degrees from straight up: (0, 1) gives 90 - 90 = 0, and
        // a point to the left comes out positive, as in PixelTowards().
        float flown = std::atan2(player->difference.y, player->difference.x) / platform::kDegToRad - 90.f;
        EXPECT_NEAR(flown, c.pointed, 0.05f);
        Release();
    }

    HoldAt(PixelTowards(80), 10);
    // Beyond the 100 s interval, so the next frame fires. The pointer is still held at 80 degrees,
    // so the aim does not change.
    player->shooterTimer = 1000;
    Frames(1);
    ASSERT_EQ(player->ballsInGame, 1);
    Vec2 velocity = BodyOf(player->ballPool[0]).Velocity();
    // Velocity follows the unlimited aim: at 80 degrees x is about -9.85 and y about 1.74, while
    // the ball's picture is turned by only 75.
    EXPECT_NEAR(velocity.x, player->difference.x * kBallSpeed, 1e-4f);
    EXPECT_NEAR(velocity.y, player->difference.y * kBallSpeed, 1e-4f);
    EXPECT_NEAR(player->ballPool[0]->WorldRotation(), 75.f, 0.05f) << "a ball takes the shooter's rotation";
}

// ----------------------------------------------------------------- firing

TEST_F(ShooterTest, AShotPlacesTheBallAtTheMuzzleWithTheCurrentDamage) {
    ASSERT_GT(FramesUntilShot(), 0);
    ObjectRef ball = player->ballPool.at(0);
    EXPECT_TRUE(ball->ActiveSelf());
    // Exact equality works because no physics step has moved the ball since it was placed.
    EXPECT_EQ(ball->WorldPosition(), muzzle->WorldPosition());
    EXPECT_FLOAT_EQ(ball->LocalScale().x, 1.f / 6.5f);
    EXPECT_FLOAT_EQ(ball->LocalScale().z, 1.f / 6.5f);
    EXPECT_EQ(ball->GetComponent<Ball>()->damage, DecimalValue(7));
    EXPECT_EQ(BodyOf(ball).Velocity(), (Vec2{0, kBallSpeed})) << "straight up before any steering";

    stats->ballDamage = 50;
    EXPECT_EQ(ball->GetComponent<Ball>()->damage, DecimalValue(7)) << "an upgrade reaches a ball when it is fired";
}

TEST_F(ShooterTest, ShotsAreAtLeastOneFireIntervalApart) {
    // Ten shots are fired over both rates and none come back, so the fixture's limit of 3 would
    // stop them.
    stats->maxBallNum = 100;
    for (float fireRate : {2.f, 3.5f}) {
        stats->fireRate = fireRate;
        FramesUntilShot();  // the interval starts at a shot
        for (int shot = 0; shot < 4; ++shot) {
            int frames = FramesUntilShot();
            // Shots fall on whole frames, so an interval is rounded up by at most one. At 3.5 a
            // second, 0.2857 s is 17.14 frames and the shot comes on the 18th, at 0.3 s.
            EXPECT_GE(static_cast<float>(frames) * kDt, 1.f / fireRate - 1e-4f) << fireRate;
            EXPECT_LE(static_cast<float>(frames) * kDt, 1.f / fireRate + kDt + 1e-4f) << fireRate;
        }
    }
}

TEST_F(ShooterTest, AtTheBallLimitTheNextBallLeavesTheFrameAfterOneReturns) {
    stats->maxBallNum = 2;
    FramesUntilShot();
    FramesUntilShot();
    ASSERT_EQ(player->ballsInGame, 2);
    // Two seconds, four intervals, with no room for another ball.
    Frames(120);
    EXPECT_EQ(player->ballsInGame, 2);
    EXPECT_GT(player->shooterTimer, 1.9f) << "the timer keeps growing while the limit holds";

    ReachBoundary(player->ballPool[0]);
    EXPECT_EQ(player->ballsInGame, 1);
    // The timer is long past its interval, so the freed place is filled on the very next frame
    // instead of half a second later.
    Frames(1);
    EXPECT_EQ(player->ballsInGame, 2);
    EXPECT_TRUE(player->ballPool[0]->ActiveSelf()) << "the returned ball went out again";
    EXPECT_EQ(player->ballPool.size(), 2u);
}

TEST_F(ShooterTest, NoShotWhilePausedAndTheTimerStandsStill) {
    // A sixth of a second: the timer is above zero but no shot is due, so a timer reset by the
    // pause would show as well as one that kept running.
    Frames(10);
    gm->Pause(true);
    const float timer = player->shooterTimer;
    Frames(180);
    EXPECT_EQ(player->ballsInGame, 0);
    EXPECT_EQ(player->shooterTimer, timer);

    HoldAt(PixelTowards(35), 10);
    EXPECT_NEAR(shooter->WorldRotation(), 35.f, 0.05f) << "steering goes on while paused";

    gm->Pause(false);
    EXPECT_GT(FramesUntilShot(), 0);
}

TEST_F(ShooterTest, ThePoolGrowsOnlyWhenEveryBallIsOutAndReusesInOrder) {
    stats->maxBallNum = 10;
    // One shot per frame's length of time, to fill the pool quickly.
    stats->fireRate = 60;
    for (int i = 0; i < 10; ++i) FramesUntilShot();
    ASSERT_EQ(player->ballPool.size(), 10u);
    const std::vector<ObjectRef> made = player->ballPool;
    // Balls come back from index 9 down to 0. Reuse in order of return would pick made[9]; a
    // search from the start of the pool picks made[0].
    for (auto ball = made.rbegin(); ball != made.rend(); ++ball) ReachBoundary(*ball);
    EXPECT_EQ(player->ballsInGame, 0);

    FramesUntilShot();
    EXPECT_EQ(player->ballPool.size(), 10u);
    EXPECT_TRUE(made[0]->ActiveSelf()) << "the first ball in pool order, not the last one back";
    for (size_t i = 1; i < made.size(); ++i) EXPECT_FALSE(made[i]->ActiveSelf()) << i;
    // Ball 0 is out again, so the next free one in pool order is ball 1.
    EXPECT_EQ(player->GetBallFromPool(), made[1]);
}

// ----------------------------------------------------------------- recall

TEST_F(ShooterTest, RecallSendsEveryBallInPlayToTheMuzzle) {
    stats->fireRate = 60;
    for (int i = 0; i < 3; ++i) FramesUntilShot();
    ReachBoundary(player->ballPool[2]);
    // Two balls are still out, so a limit of 2 keeps the shooter from firing the returned ball
    // again during the next 60 frames.
    stats->maxBallNum = 2;  // it stays out
    player->ballPool[0]->SetWorldPosition({2, 1, 0});
    player->ballPool[1]->SetWorldPosition({-1, 3, 0});
    Frames(60);  // a second since the start, for the recall's wait
    // Pausing is what starts the recall, so the balls' bodies can be read at once, without a
    // frame.
    gm->Pause(true);

    const Vec2 muzzleAt = muzzle->WorldPosition().xy();
    for (size_t i = 0; i < 2; ++i) {
        ObjectRef ball = player->ballPool[i];
        // Recalled balls fly at 7, not at the shot speed of 10. From (2, 1) to the muzzle at (0,
        // -1.3) is (-2, -2.3), length 3.048, which gives a velocity of about (-4.59, -5.28).
        Vec2 expected = (muzzleAt - ball->WorldPosition().xy()).Normalized() * 7.f;
        EXPECT_NEAR(BodyOf(ball).Velocity().x, expected.x, 1e-4f) << i;
        EXPECT_NEAR(BodyOf(ball).Velocity().y, expected.y, 1e-4f) << i;
        EXPECT_EQ(BodyOf(ball).GravityScale(), 1.f);
        EXPECT_TRUE(ball->GetComponent<platform::Collider2D>()->IsTrigger());
        EXPECT_TRUE(ball->GetComponent<Ball>()->trail->ActiveSelf());
    }
    const ObjectRef out = player->ballPool[2];
    EXPECT_FALSE(out->GetComponent<platform::Collider2D>()->IsTrigger()) << "a ball out of play is left alone";
    EXPECT_FALSE(out->GetComponent<Ball>()->trail->ActiveSelf());
}

TEST_F(ShooterTest, ASecondRecallWithinASecondDoesNothing) {
    FramesUntilShot();
    gm->Pause(true);
    // The template's gravity scale is 0 and a recall sets it to 1, so the scale tells whether a
    // ball was recalled. The first shot comes about half a second in, too early for one.
    EXPECT_FALSE(BodyOf(player->ballPool[0]).GravityScale() == 1.f) << "no recall in the first second";

    // These frames pass while the game is paused and still count towards the recall's wait.
    Frames(60);
    // The recall happens on entering the pause, so it has to be lifted and set again to try
    // another.
    gm->Pause(false);
    gm->Pause(true);
    ASSERT_EQ(BodyOf(player->ballPool[0]).GravityScale(), 1.f);
    const Vec2 knocked{5, 6};  // fast enough for the slow-ball rule to leave it
    BodyOf(player->ballPool[0]).SetVelocity(knocked);
    // 55 frames are 0.917 s since the last recall, just short of the wait; the 10 further down
    // bring it to 1.083 s.
    Frames(55);
    gm->Pause(false);
    gm->Pause(true);
    EXPECT_EQ(BodyOf(player->ballPool[0]).Velocity(), knocked);

    Frames(10);
    gm->Pause(false);
    gm->Pause(true);
    EXPECT_NE(BodyOf(player->ballPool[0]).Velocity(), knocked) << "a second later it recalls again";
}

TEST_F(ShooterTest, BoosterTrailNeedsMoreThanFiveSecondsOfBoostAtTheShot) {
    struct Case {
        float boostTime;
        bool trail;
    };
    stats->maxBallNum = 10;
    for (const Case c : {Case{6, true}, Case{5, false}, Case{5.2f, true}, Case{0, false}}) {
        gm->boostTime = c.boostTime;
        // Makes a shot due at once, so Shoot() can be called directly and reads boostTime exactly
        // as set, with no frame in between.
        player->shooterTimer = 1.f / stats->fireRate;
        player->Shoot();
        // Balls fired earlier in the loop are still out, so each shot adds a new ball at the end
        // of the pool.
        ObjectRef shot = player->ballPool.back();
        EXPECT_EQ(shot->GetComponent<Ball>()->trailBooster->ActiveSelf(), c.trail) << c.boostTime;
    }
    // The first case, fired with 6 seconds of boost, is the ball whose trail is on.
    ObjectRef boosted = player->ballPool[0];
    gm->boostTime = 0;
    Frames(30);
    EXPECT_TRUE(boosted->GetComponent<Ball>()->trailBooster->ActiveSelf()) << "kept after the boost ends";
    // The booster trail goes off when the ball leaves play, so its next shot can decide afresh.
    ReachBoundary(boosted);
    EXPECT_FALSE(boosted->GetComponent<Ball>()->trailBooster->ActiveSelf());
}

// ------------------------------------------------------ the shooter's picture

class ShooterPictureTest : public testing::GameTest {
protected:
    Ref<GameManager> gm;
    Ref<ShooterSpriteController> controller;
    // Collects the marks of every controller MakeController() makes, in order, two for each.
    std::vector<ObjectRef> marks;

    void SetUp() override {
        Build([&] {
            MakeStatistics();
            MakeLevelBar();
            gm = Provided(world().CreateObject("GameManager")->AddComponent<GameManager>());
            // Handing the controller to the scene is kept apart from making it, so a test can also
            // make one the scene was not given.
            controller = Provided(MakeController());
        });
        Frames(1);
    }

    Ref<ShooterSpriteController> MakeController() {
        ObjectRef object = world().CreateObject("ShooterPicture");
        auto made = object->AddComponent<ShooterSpriteController>();
        made->shooterSpriteRenderer = object->AddComponent<platform::SpriteRenderer>();
        made->shooterSprites = {"shooter", "shooter_alert"};
        for (int i = 0; i < 2; ++i) {
            ObjectRef mark = world().CreateObject("Mark", object);
            // Marks start hidden, so one that is visible later must have been switched on by the
            // controller.
            mark->SetActive(false);
            made->boostPointer.push_back(mark);
            marks.push_back(mark);
        }
        return made;
    }
    std::string Shown() const { return std::string(controller->shooterSpriteRenderer->pictureName); }
};

TEST_F(ShooterPictureTest, TheLiveOneIsTheOneTheSceneWasGiven) {
    EXPECT_EQ(ShooterSpriteController::THIS, controller);
    EXPECT_EQ(Shown(), "shooter");
    Ref<ShooterSpriteController> second = MakeController();
    Frames(1);
    EXPECT_EQ(ShooterSpriteController::THIS, controller) << "one made later does not take over";
    EXPECT_EQ(second->shooterSpriteRenderer->pictureName, "shooter") << "it still shows its picture";

    // The second controller is still alive here, which is what makes the empty THIS below
    // meaningful.
    platform::Destroy(controller->ObjectHandle());
    Frames(1);
    EXPECT_FALSE(ShooterSpriteController::THIS) << "the given one is gone, and no other stands in";
    Ref<ShooterSpriteController> third = Provided(MakeController());
    Frames(1);
    EXPECT_EQ(ShooterSpriteController::THIS, third);
}

TEST_F(ShooterPictureTest, FollowsTheDangerSignal) {
    // The argument is an index into shooterSprites: 1 selects "shooter_alert", 0 would be
    // "shooter".
    controller->ShooterSpriteChanger(1);
    EXPECT_EQ(Shown(), "shooter_alert");
    controller->BoostPointerShow();
    for (const ObjectRef& mark : marks) EXPECT_TRUE(mark->ActiveSelf());
    controller->BoostPointerHide();
    for (const ObjectRef& mark : marks) EXPECT_FALSE(mark->ActiveSelf());

    ObjectRef low = world().CreateObject("LowBlock");
    low->AddComponent<Block>();
    // The two heights, -1.01 and -0.99, lie on either side of the danger line, so it must fall
    // between them.
    low->SetWorldPosition({0, -1.01f, 0});
    // The manager looks through its own list, and a block that was not spawned by it has to be
    // added by hand.
    gm->blocks.push_back(low);
    gm->CheckForShooterSpriteChange();
    EXPECT_EQ(Shown(), "shooter_alert");
    // The marks were hidden a moment ago, so seeing them again shows the manager's check reached
    // the controller.
    for (const ObjectRef& mark : marks) EXPECT_TRUE(mark->ActiveSelf());

    low->SetWorldPosition({0, -0.99f, 0});
    gm->CheckForShooterSpriteChange();
    EXPECT_EQ(Shown(), "shooter");
    for (const ObjectRef& mark : marks) EXPECT_FALSE(mark->ActiveSelf());
}

}  // namespace
}  // namespace volley

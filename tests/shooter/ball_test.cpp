/*
 * Runs balls across a small walled field with real physics and checks speed correction, hit sound,
 * skins and the way a ball leaves play. A test builds the scene first, then either launches a copy
 * of the ball template or fires through the player, steps frames and reads the result back from
 * the ball, the block, the player or the list of recorded clips. Some rules are checked by calling
 * the ball's contact or zone callback directly, which makes the input exact, while others wait for
 * physics to deliver the event. Settings reach the balls through the shared statistics and the
 * saved key store, so the moment at which a test writes them matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battlefield/block.h"
#include "battlefield/game_manager.h"
#include "engine/game_object.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/edge_collider_2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/particle_effect.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "foundations/saved_keys.h"
#include "platform/audio/hit_sound.h"
#include "platform/audio/sound_clip.h"
#include "shooter/ball.h"
#include "shooter/player.h"
#include "support/error_log_capture.h"
#include "support/game_fixture.h"
#include "widgets/sound_manager.h"

namespace volley {
namespace {

using platform::Color;
using platform::Contact;
using platform::ObjectRef;
using platform::Ref;
using platform::Vec2;

constexpr float kBallSpeed = 10.f;
const Color kGold{1, 0.8f, 0.3f, 1};
const Color kSky{0.3f, 0.8f, 1, 1};

// A playfield with real physics: walls on three sides, the boundary zone
// under the shooter, the money and level bar that blocks pay into, a sound
// switch whose output is recorded, and the shooter with its ball template.
// The shooter is held back (a very long fire interval) unless a test fires.
class BallTest : public testing::GameTest {
protected:
    // Declared first among the members, so it is constructed before the references below and
    // destroyed after them.
    platform::PhysicsWorld physics{engine};
    Ref<Statistics> stats;
    Ref<LevelBar> bar;
    Ref<GameManager> gm;
    Ref<Player> player;
    Ref<SoundManager> sound;
    ObjectRef ballTemplate;
    ObjectRef muzzle;
    // Names of the clips sent to the sound output, in the order they were played. It keeps growing
    // across hits, so a test that counts plays in several rounds clears it before each one.
    std::vector<std::string> played;

    // Builds the scene; "SOUND" is read at the first frame, so tests that
    // store it do so before.
    void StartScene() {
        // Fills stats, gm, sound, player and ballTemplate. Launch needs the template and stats and
        // MakeBlock needs gm, so neither can be used before StartScene has run.
        Build([&] {
            testing::StatisticsRig rig = MakeStatistics();
            stats = rig.statistics;
            rig.upgradeHolder->SetActive(false);
            bar = MakeLevelBar().levelBar;
            MakeBoostShop({Level::Type::destroyBlock});
            MakeManager();
            MakeField();
            MakeSound();
            MakeShooter();
        });
        // The numbers below are written after the first frame, so nothing the components do at
        // their start can overwrite them.
        Frames(1);
        stats->ballSpeed = kBallSpeed;
        stats->ballDamage = 4;
        // At this rate a shot is not due within a test; a test that wants one sets shooterTimer to
        // 1000 and runs a frame.
        stats->fireRate = 0.001f;
        stats->maxBallNum = 10;
        bar->allBlocksToUpgrade = 1000;
    }

    void MakeManager() {
        gm = Provided(world().CreateObject("GameManager")->AddComponent<GameManager>());
        gm->colors = {Color{1, 0, 0, 1}};
        gm->fadeColors = {Color{0.4f, 0, 0, 1}};
        gm->blockColorSprites = {"square"};
        gm->blockFadeColorSprites = {"square_faded"};
        gm->triangleColorSprites = {"triangle"};
        gm->triangleFadeColorSprites = {"triangle_faded"};
        ObjectRef explosion = world().CreateObject("Explosion", world().TemplateRoot());
        explosion->AddComponent<platform::ParticleEffect>();
        gm->explosions = {explosion};
    }

    void MakeField() {
        Wall({{-2.8f, -6}, {-2.8f, 5}});
        Wall({{2.8f, -6}, {2.8f, 5}});
        Wall({{-2.8f, 5}, {2.8f, 5}});
        // The field has no bottom wall. This zone closes it instead: centred on y = -5.5 with
        // height 1, it covers y from -6 to -5, and its width of 5.6 spans exactly the gap between
        // the side walls at -2.8 and 2.8.
        Zone({0, -5.5f}, {5.6f, 1}, "Boundary");
    }

    ObjectRef Wall(std::vector<Vec2> points) {
        ObjectRef wall = world().CreateObject("Wall");
        wall->SetTag("Wall");
        wall->AddComponent<platform::EdgeCollider2D>()->SetPoints(std::move(points));
        return wall;
    }

    // The tag doubles as the object's name. The box is a trigger, so a ball flies through it and
    // only gets a zone entry, whereas the edges built by Wall make it bounce.
    ObjectRef Zone(Vec2 at, Vec2 size, const std::string& tag) {
        ObjectRef zone = world().CreateObject(tag);
        zone->SetTag(tag);
        zone->SetWorldPosition({at.x, at.y, 0});
        auto box = zone->AddComponent<platform::BoxCollider2D>();
        box->SetSize(size);
        box->SetTrigger(true);
        return zone;
    }

    void MakeSound() {
        sound = Provided(world().CreateObject("SoundButton")->AddComponent<SoundManager>());
        // Replaces the real output, so a test hears nothing and compares clip names instead.
        sound->output = [this](const platform::SoundClip& clip) { played.push_back(clip.Name()); };
    }

    void MakeShooter() {
        ObjectRef shooter = world().CreateObject("Shooter");
        shooter->SetWorldPosition({0, -1.8f, 0});
        player = Provided(shooter->AddComponent<Player>());
        muzzle = world().CreateObject("Muzzle", shooter);
        // Relative to the shooter at y = -1.8, which puts the muzzle at y = -1.3 in the world.
        // Flight distances of fired balls count from there.
        muzzle->SetLocalPosition({0, 0.5f, 0});
        player->fireTransform = muzzle;
        ballTemplate = MakeBouncingBallTemplate();
        player->ballTemplate = ballTemplate;
    }

    // The shooter's template on real physics, with the hit sound and three skins.
    ObjectRef MakeBouncingBallTemplate() {
        ObjectRef ball = MakeBallTemplate();
        MakeBouncy(ball);
        auto behaviour = ball->GetComponent<Ball>();
        behaviour->music = std::make_shared<const platform::SoundClip>(platform::SynthesizeHitSound());
        // Skins 1 and 2 share a picture and differ only in colour, so a test has to compare the
        // colour to tell them apart.
        behaviour->ballSkinSprites = {{"ball", Color::White()}, {"ball_shaded", kGold}, {"ball_shaded", kSky}};
        return ball;
    }

    // A ball in flight, as a shot leaves it.
    Ref<Ball> Launch(Vec2 at, Vec2 velocity) {
        // Goes around the player: neither ballsInGame nor ballPool hears of this ball. A test that
        // checks the count must set it by hand first.
        ObjectRef ball = platform::Instantiate(ballTemplate);
        ball->SetActive(true);
        ball->SetWorldPosition({at.x, at.y, 0});
        ball->SetLocalScale({Player::kBallScale, Player::kBallScale, Player::kBallScale});
        ball->GetComponent<platform::Rigidbody2D>()->SetVelocity(velocity);
        auto behaviour = ball->GetComponent<Ball>();
        // Taken from the statistics at launch, so with the scene's value of 4 a block of 100 is
        // left with 96 after one hit.
        behaviour->damage = stats->ballDamage;
        return behaviour;
    }

    Ref<Block> MakeBlock(Vec2 at, int64_t hp) {
        ObjectRef object = world().CreateObject("Block");
        object->SetTag("Block");
        object->SetWorldPosition({at.x, at.y, 0});
        object->SetLocalScale({0.55f, 0.55f, 0.55f});
        object->AddComponent<platform::Rigidbody2D>()->SetType(platform::BodyType::Kinematic);
        object->AddComponent<platform::BoxCollider2D>();
        object->AddComponent<platform::SpriteRenderer>();
        auto block = object->AddComponent<Block>();
        block->hp = hp;
        world().CreateObject("HpText", object)->AddComponent<platform::TextMesh>();
        block->sp = world().CreateObject("Glow", object)->AddComponent<platform::SpriteRenderer>();
        // The block is built by hand here, so it also has to be entered in the manager's list by
        // hand.
        gm->blocks.push_back(object);
        return block;
    }

    static platform::Rigidbody2D& Body(const Ref<Ball>& ball) { return *ball->Object().GetComponent<platform::Rigidbody2D>(); }
    static platform::Collider2D& Shape(const Ref<Ball>& ball) { return *ball->Object().GetComponent<platform::Collider2D>(); }
    static const platform::SpriteRenderer& Picture(const Ref<Ball>& ball) {
        return *ball->Object().GetComponent<platform::SpriteRenderer>();
    }
    // Runs frames until the condition holds, at most `limit`; false if it never did.
    bool RunUntil(const std::function<bool()>& condition, int limit = 600) {
        // The condition is tested before each frame, so one that already holds costs no frame. The
        // extra test after the loop covers the state left by the last frame.
        for (int i = 0; i < limit; ++i) {
            if (condition()) return true;
            Frames(1);
        }
        return condition();
    }
};

// ---------------------------------------------------------------- speed rules

TEST_F(BallTest, ABallSlowOnBothAxesIsSentDownAtBallSpeed) {
    StartScene();
    struct Case {
        Vec2 velocity;
        bool sentDown;
    };
    // Both components must be below 4.5 in size for the rule to act. (-4.49, -4.49) is sent down,
    // while (3, 4.5) keeps its course because 4.5 itself no longer counts as slow, and (0, -4.6)
    // is left alone because one fast axis is enough.
    const Case cases[] = {
        {{3, 4}, true},      {{3, 4.5f}, false},  {{4.5f, 3}, false}, {{-4.49f, -4.49f}, true},
        {{0, 0}, true},      {{-3, 4.5f}, false}, {{0, -4.6f}, false},
    };
    for (const Case& c : cases) {
        Ref<Ball> ball = Launch({0, 1}, c.velocity);
        Frames(1);
        Vec2 expected = c.sentDown ? Vec2{0, -kBallSpeed} : c.velocity;
        EXPECT_NEAR(Body(ball).Velocity().x, expected.x, 1e-4f) << c.velocity.x << "," << c.velocity.y;
        EXPECT_NEAR(Body(ball).Velocity().y, expected.y, 1e-4f) << c.velocity.x << "," << c.velocity.y;
        // The next ball starts from the same point, so this one has to be gone first; the frame
        // after it lets the removal take effect.
        platform::Destroy(ball->ObjectHandle());
        Frames(1);
    }
    stats->ballSpeed = 12;
    Ref<Ball> ball = Launch({0, 1}, {1, 1});
    Frames(1);
    EXPECT_NEAR(Body(ball).Velocity().y, -12.f, 1e-4f) << "the ball speed of the moment";
}

TEST_F(BallTest, AFlatBounceGetsAPushDown) {
    StartScene();
    struct Case {
        float vyAfterBounce;
        float vyAfterRule;
    };
    // A vertical speed strictly between -1 and 1 gets 2 subtracted: 0.5 becomes -1.5 and -0.99
    // becomes -2.99. Exactly 1 or -1 stays as it is.
    const Case cases[] = {{0.5f, -1.5f}, {1.f, 1.f}, {-1.f, -1.f}, {-0.99f, -2.99f}, {0.f, -2.f}, {3.f, 3.f}};
    Ref<Ball> ball = Launch({0, 1}, {6, 0});
    for (const Case& c : cases) {
        Body(ball).SetVelocity({6, c.vyAfterBounce});
        // Calling the callback directly, with no frame in between, keeps physics and the slow-ball
        // rule out of the result.
        ball->OnContactBegin(Contact{{}, "Wall", {}, {}});
        EXPECT_FLOAT_EQ(Body(ball).Velocity().x, 6.f);
        EXPECT_FLOAT_EQ(Body(ball).Velocity().y, c.vyAfterRule) << c.vyAfterBounce;
    }
}

TEST_F(BallTest, ABounceOffTheSideWallIsPushedDownAfterTheBounce) {
    StartScene();
    Ref<Ball> ball = Launch({2.3f, 1}, {6, 0.5f});
    // The wall stands at x = 2.8, half a unit away, so at speed 6 the ball turns well within 30
    // frames. The expected -1.5 is the vertical speed of 0.5 kept through the bounce, less the
    // push of 2; a push applied before the bounce could be lost in it.
    ASSERT_TRUE(RunUntil([&] { return Body(ball).Velocity().x < 0; }, 30));
    EXPECT_NEAR(Body(ball).Velocity().x, -6.f, 0.05f);
    EXPECT_NEAR(Body(ball).Velocity().y, -1.5f, 0.05f);
}

// ---------------------------------------------------------------- hit sound

TEST_F(BallTest, SoundIsOffOnlyWhenTheStoredSwitchSaysOne) {
    StartScene();
    struct Case {
        int stored;  // -1: never stored
        bool hasSound;
    };
    for (const Case c : {Case{-1, true}, Case{0, true}, Case{1, false}, Case{2, true}}) {
        // Wiped on every round, so the "never stored" case really finds no key and no value leaks
        // in from the round before.
        store.DeleteAll();
        if (c.stored >= 0) store.SetInt(SavedKeys::SOUND, c.stored);
        auto made = Provided(world().CreateObject("SoundButton")->AddComponent<SoundManager>());
        EXPECT_EQ(SoundManager::_instance, made) << "the latest one given is the live one";
        // The switch reads the stored value in its first frame, so hasSound means nothing until
        // this has run.
        Frames(1);
        EXPECT_EQ(made->hasSound, c.hasSound) << c.stored;
    }
}

TEST_F(BallTest, OnlyBlockHitsSoundAndOnlyWithSoundOn) {
    StartScene();
    struct Case {
        bool hasSound;
        bool intoBlock;
        size_t plays;
    };
    for (const Case c : {Case{true, true, 1}, Case{false, true, 0}, Case{true, false, 0}}) {
        played.clear();
        sound->hasSound = c.hasSound;
        // Stays empty in the round without a block. The ball then flies on to the ceiling at y = 5
        // and turns there, which gives a hit that must stay silent.
        Ref<Block> block;
        if (c.intoBlock) block = MakeBlock({0, 3}, 100);
        Ref<Ball> ball = Launch({0, 1}, {0, kBallSpeed});
        ASSERT_TRUE(RunUntil([&] { return Body(ball).Velocity().y < 0; }, 60));
        EXPECT_EQ(played.size(), c.plays) << "sound " << c.hasSound << " block " << c.intoBlock;
        if (c.plays > 0) {
            EXPECT_EQ(played.front(), ball->music->Name());
        }
        if (block) {
            EXPECT_EQ(block->hp, DecimalValue(96)) << "the block took the ball's damage";
            // Left standing, this block would stop the next round's ball before it reaches the
            // ceiling.
            platform::Destroy(block->ObjectHandle());
        }
        platform::Destroy(ball->ObjectHandle());
        Frames(1);
    }
}

TEST_F(BallTest, NoSoundWithoutASoundSwitchInTheScene) {
    StartScene();
    platform::Destroy(sound->ObjectHandle());
    // Lets the removal take effect, so the block is hit with no switch present at all.
    Frames(1);
    MakeBlock({0, 3}, 100);
    Ref<Ball> ball = Launch({0, 1}, {0, kBallSpeed});
    ASSERT_TRUE(RunUntil([&] { return Body(ball).Velocity().y < 0; }, 60));
    EXPECT_TRUE(played.empty());
}

// ---------------------------------------------------------------- skins

TEST_F(BallTest, TheActiveSkinShowsOnEveryBallInFlightNextFrame) {
    StartScene();
    // Both components are above the slow limit of 4.5, so the balls keep their course while the
    // skins change.
    std::vector<Ref<Ball>> balls{Launch({-1, 0}, {5, 5}), Launch({1, 0}, {-5, 5})};
    Frames(1);
    for (const auto& ball : balls) EXPECT_EQ(Picture(ball).pictureName, "ball") << "skin 0 by default";

    store.SetInt(SavedKeys::ACTIVE_BALL_ID, 2);
    Frames(1);
    for (const auto& ball : balls) {
        EXPECT_EQ(Picture(ball).pictureName, "ball_shaded");
        EXPECT_EQ(Picture(ball).color, kSky);
    }
    for (int32_t unknown : {7, -1}) {
        store.SetInt(SavedKeys::ACTIVE_BALL_ID, unknown);
        // Created anew for each unknown id, so the single expected line covers two balls over two
        // frames for that id alone.
        test_support::ErrorLogCapture log;
        Frames(2);
        for (const auto& ball : balls) {
            EXPECT_EQ(Picture(ball).pictureName, "ball") << "an id without a skin shows skin 0";
            EXPECT_EQ(Picture(ball).color, Color::White());
        }
        EXPECT_EQ(log.ErrorLines().size(), 1u) << "logged once, not every frame";
    }
    store.SetInt(SavedKeys::ACTIVE_BALL_ID, 1);
    // No frame runs between the launch and the check, so the skin must already be on when the copy
    // becomes active.
    Ref<Ball> fresh = Launch({0, 0}, {0, 5});
    EXPECT_EQ(Picture(fresh).color, kGold) << "a new ball wears the skin before its first frame";
    EXPECT_TRUE(fresh->ballSkinSprites.SharedWith(ballTemplate->GetComponent<Ball>()->ballSkinSprites))
        << "a copy points at the template's skins, it does not copy them";
}

// ---------------------------------------------------------------- boundary

TEST_F(BallTest, TheBoundaryTakesABallOutOfPlayOnce) {
    StartScene();
    Zone({0, -5.5f}, {5.6f, 1}, "Boundary");  // a second zone on the first: two entries in one step
    // Starts at 2 rather than 1, so that counting both overlapping zones would show up as 0
    // instead of 1.
    player->ballsInGame = 2;
    Ref<Ball> ball = Launch({0, -3}, {0, -kBallSpeed});
    ASSERT_TRUE(RunUntil([&] { return !ball->Object().ActiveSelf(); }, 60));
    EXPECT_EQ(player->ballsInGame, 1);
    Frames(10);
    EXPECT_EQ(player->ballsInGame, 1);
    // Repeats the entry by hand on a ball that is already inactive, the case where the count could
    // drop a second time.
    ball->OnZoneEnter(Contact{{}, "Boundary", {}, {}});
    EXPECT_EQ(player->ballsInGame, 1) << "a late entry of a ball already out counts nothing";
}

TEST_F(BallTest, ARecalledBallPassesThroughBlocksAndFliesNormallyWhenFiredAgain) {
    StartScene();
    Frames(60);  // the recall waits a second since the start
    gm->boostTime = 10;
    // Makes the shot due in the next frame. It goes through the player, so this ball sits in the
    // pool and in the count, unlike one from Launch.
    player->shooterTimer = 1000;
    Frames(1);
    ASSERT_EQ(player->ballPool.size(), 1u);
    Ref<Ball> ball = player->ballPool[0]->GetComponent<Ball>();
    ASSERT_TRUE(ball->trailBooster->ActiveSelf());
    ASSERT_TRUE(RunUntil([&] { return ball->Object().WorldPosition().y > 3.5f; }, 60));
    // Placed only once the ball is above y = 3.5; earlier it would have blocked the way up.
    Ref<Block> block = MakeBlock({0, 1.5f}, 100);  // between the ball and the muzzle
    played.clear();
    // Pausing recalls the ball. Its collider turns into a trigger at once, with no frame in
    // between, which is why it can fall through the block without hitting it.
    gm->Pause(true);

    ASSERT_TRUE(Shape(ball).IsTrigger());
    ASSERT_TRUE(RunUntil([&] { return !ball->Object().ActiveSelf(); }, 300)) << "it falls into the boundary";
    EXPECT_EQ(block->hp, DecimalValue(100)) << "no damage on the way back";
    EXPECT_TRUE(played.empty());
    EXPECT_EQ(player->ballsInGame, 0);
    // The ball returns to the pool, so collider, gravity and both trails must be reset here, or
    // the next shot would inherit the recall.
    EXPECT_FALSE(Shape(ball).IsTrigger());
    EXPECT_EQ(Body(ball).GravityScale(), 0.f);
    EXPECT_FALSE(ball->trail->ActiveSelf());
    EXPECT_FALSE(ball->trailBooster->ActiveSelf());

    gm->Pause(false);
    gm->boostTime = 0;
    // The block stands at y = 1.5, straight in the path of the second shot.
    platform::Destroy(block->ObjectHandle());
    player->shooterTimer = 1000;
    Frames(1);
    ASSERT_TRUE(ball->Object().ActiveSelf());
    // At speed 10 these frames carry the ball about 3.3 units, from -1.3 to roughly y = 2. That is
    // short of the ceiling, so any change in speed could only come from leftover gravity.
    Frames(20);
    EXPECT_NEAR(Body(ball).Velocity().x, 0.f, 1e-3f);
    EXPECT_NEAR(Body(ball).Velocity().y, kBallSpeed, 1e-3f) << "no gravity on the next flight";
    EXPECT_FALSE(ball->trailBooster->ActiveSelf());
}

TEST_F(BallTest, OnlyBoundaryZonesTakeBallsOutOfPlay) {
    StartScene();
    Zone({0, 2}, {5.6f, 1}, "Merge");
    Ref<Ball> ball = Launch({0, 0}, {0, kBallSpeed});
    // Half a second at speed 10 covers 5 units, enough to cross the whole zone between y = 1.5 and
    // 2.5.
    Frames(30);
    EXPECT_TRUE(ball->Object().ActiveSelf());
}

}  // namespace
}  // namespace volley

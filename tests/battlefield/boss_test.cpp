/*
 * Plays boss waves in a scene built by hand and checks which waves are boss waves, how the pieces
 * get their hit points, and what the boss bar, the quest and the run's record make of them. Tests
 * start a wave through the manager, write hit points or hit blocks directly, advance frames and
 * read the results. Timing matters throughout: hit points written before a piece's first frame
 * count as its starting value, and the bar captures its total only a moment after the wave starts.
 * SeededBossRun reuses the same scene with physics and a shooter, and reduces a whole run to a
 * text that can be compared.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "battlefield/block.h"
#include "battlefield/boss_modifier.h"
#include "battlefield/boss_progression.h"
#include "battlefield/game_manager.h"
#include "economy/play_record.h"
#include "engine/game_object.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/edge_collider_2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/camera_2d.h"
#include "engine/render/line_drawer.h"
#include "engine/render/particle_effect.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "foundations/number_format.h"
#include "foundations/saved_keys.h"
#include "shooter/ball.h"
#include "shooter/laser.h"
#include "shooter/player.h"
#include "support/game_fixture.h"

namespace volley {
namespace {

using platform::Color;
using platform::ObjectRef;
using platform::Ref;

// Takes a block's hit points in its own frame step, which runs after the
// boss bar's: the bar has summed the frame already when the block goes.
class LateHit : public platform::Behaviour<LateHit> {
public:
    Ref<Block> target;
    int64_t hpLeft = 0;

    void OnFrame() override {
        // A Ref turns false once its object is destroyed, so this covers both "no target set" and
        // "target already gone".
        if (!target) return;
        // The value is written before the hit because the hit itself takes nothing off: with -5
        // written here, the bar is later expected to count exactly -5.
        target->hp = hpLeft;
        target->HitByBall(Block::kHitPulse);
        // Clearing the target makes this a single hit; the hitter then idles until a test sets
        // another.
        target = {};
    }
};

// One piece of a hand-made map. Any multiplier other than 0 makes it the boss piece.
struct MapPiece {
    int32_t multiplier;  // 0: an ordinary piece
    // Whether the BossModifier is added before the Block or after it, so that both set-up orders
    // can be tested. Ignored for ordinary pieces.
    bool modifierFirst = false;
};

// The wave manager of a game scene with its normal-wave templates and boss
// maps, the boss bar on the interface, money, level bar and a destroyBoss
// quest. A first visit: the tutorial holds waves back until a test lets
// them go or starts them itself.
class BossTest : public testing::GameTest {
protected:
    // These handles are empty until StartScene() has built the scene.
    Ref<Statistics> stats;
    Ref<LevelBar> bar;
    Ref<BoostShopController> shop;
    Ref<GameManager> gm;
    Ref<BossProgression> bossBar;
    ObjectRef bossBarObject;

    // `more` adds objects of a test's own to the same scene build.
    void StartScene(const std::vector<std::vector<MapPiece>>& maps = {{{10}, {0}, {0}}},
                    const std::function<void()>& more = {}) {
        Build([&] {
            testing::StatisticsRig rig = MakeStatistics();
            stats = rig.statistics;
            rig.upgradeHolder->SetActive(false);
            bar = MakeLevelBar().levelBar;
            // The order counts: BossQuests() reads entry 0, so destroyBoss has to stay first.
            shop = MakeBoostShop({Level::Type::destroyBoss, Level::Type::destroyBlock});
            // The manager comes before the maps and the bar because both are stored in it. `more`
            // runs last, so it can override what was set up here, as the seeded run does with
            // gm->waveNum.
            MakeManager();
            for (const auto& pieces : maps) gm->blockMaps.push_back(MakeMap(pieces));
            MakeBossBar();
            if (more) more();
        });
        // Components start in this frame. The values below are written afterwards so that a
        // component's own start cannot replace them; the level bar, for one, works out its target
        // when it starts.
        Frames(1);
        bar->allBlocksToUpgrade = 100000;  // no level-up in the middle of a test
        stats->ballDamage = 10;
        // With an average of 100, an ordinary piece gets 60 to 80 hit points and a boss piece with
        // multiplier 10 gets 600 to 800.
        gm->averageHp = 100;
    }

    void MakeManager() {
        gm = MakeTwoColourManager();
        gm->blocksToSpawn = {MakeBlockTemplate("Common", BlockType::SquareBlock),
                             MakeBlockTemplate("Rare", BlockType::TriangleBlock)};
        gm->laser = MakeLaserTemplate();
        ObjectRef explosion = world().CreateObject("Explosion", world().TemplateRoot());
        explosion->AddComponent<platform::ParticleEffect>()->removeWhenDone = true;
        gm->explosions = {explosion};
        gm->minusText = world().CreateObject("MinusText", Canvas());
        gm->minusText->SetActive(false);
    }

    // A hand-made map: the pieces in a row, boss pieces keep their own picture.
    ObjectRef MakeMap(const std::vector<MapPiece>& pieces) {
        // IsBossMap() recognises a map by this name, which the copies put into play keep, so the
        // two must change together.
        ObjectRef map = world().CreateObject("BossMap", world().TemplateRoot());
        for (size_t i = 0; i < pieces.size(); ++i) {
            const MapPiece& piece = pieces[i];
            ObjectRef object = world().CreateObject(piece.multiplier ? "Boss" : "Piece", map);
            // Centres a row of three: x is -1, 0 and 1. A map of two pieces gets -1 and 0.
            object->SetLocalPosition({static_cast<float>(i) - 1.f, 0, 0});
            // A boss piece gets its modifier either here, ahead of the Block, or at the end of the
            // loop body, never in both places.
            if (piece.multiplier && piece.modifierFirst) object->AddComponent<BossModifier>()->multiplier = piece.multiplier;
            object->SetTag("Block");
            object->AddComponent<platform::Rigidbody2D>()->SetType(platform::BodyType::Kinematic);
            object->AddComponent<platform::BoxCollider2D>();
            auto block = object->AddComponent<Block>();
            block->blockType = piece.multiplier ? BlockType::BossBlock : BlockType::SquareBlock;
            object->AddComponent<platform::SpriteRenderer>()->pictureName = piece.multiplier ? "boss" : "";
            world().CreateObject("HpText", object)->AddComponent<platform::TextMesh>();
            block->sp = world().CreateObject("Glow", object)->AddComponent<platform::SpriteRenderer>();
            if (piece.multiplier && !piece.modifierFirst) object->AddComponent<BossModifier>()->multiplier = piece.multiplier;
        }
        return map;
    }

    // Makes the bar switched off. The manager reaches it through gm->bossProgress, switching it on
    // for a boss wave and off for a normal one. The manager must already exist.
    void MakeBossBar() {
        bossBarObject = world().CreateObject("BossProgress", Canvas());
        bossBarObject->SetActive(false);
        bossBar = bossBarObject->AddComponent<BossProgression>();
        bossBar->fillImage = world().CreateObject("Fill", bossBarObject)->AddComponent<platform::UiImage>();
        gm->bossProgress = bossBarObject;
    }

    // The pieces of the current boss map, in map order.
    std::vector<Ref<Block>> MapBlocks() const {
        // Right after a wave starts, prevWaveCenter already holds the new wave's group. Tests take
        // this list once and keep the Refs, since a destroyed piece can then still be checked by
        // its Ref turning false.
        return gm->prevWaveCenter->GetComponentsInChildren<Block>();
    }
    bool IsBossMap(const ObjectRef& group) const { return group && group->Name() == "BossMap"; }
    float Fill() const { return bossBar->fillImage->fillAmount; }
    int32_t BossQuests() const { return shop->levels[0]->progression; }

    // A boss wave whose pieces get these hit points before their first frame
    // (a boss piece then multiplies its own); returns once the bar has
    // captured the map.
    std::vector<Ref<Block>> BossWaveWith(const std::vector<int64_t>& hps) {
        // No frame may pass between starting the wave and writing the hit points, or the pieces
        // would already have set themselves up with their own. With {70, 70, 70} and a multiplier
        // of 10 the map totals 700 + 70 + 70 = 840.
        gm->BossWave();
        std::vector<Ref<Block>> pieces = MapBlocks();
        // EXPECT rather than ASSERT, because gtest's ASSERT macros cannot be used in a function
        // that returns a value. The loop checks both sizes so that a mismatch does not read past
        // the end.
        EXPECT_EQ(pieces.size(), hps.size());
        for (size_t i = 0; i < pieces.size() && i < hps.size(); ++i) pieces[i]->hp = hps[i];
        // Long enough for the bar to capture the map; two frames are not, as a test below relies
        // on.
        RunSeconds(0.3);
        return pieces;
    }
};

TEST_F(BossTest, TheFourthWaveAndEveryFifthAfterAreBossWaves) {
    StartScene();
    gm->CloseTutorial();
    std::vector<int> bossCalls;
    for (int call = 1; call <= 15; ++call) {
        gm->blocks.clear();  // the next wave may start at once
        gm->StartNewWave();
        ASSERT_EQ(gm->waveNum, call);
        bool boss = IsBossMap(gm->prevWaveCenter);
        // The bar has to go off again on each normal wave as well as on for a boss wave.
        EXPECT_EQ(bossBarObject->ActiveSelf(), boss) << "call " << call;
        if (boss) bossCalls.push_back(call);
    }
    // The wave numbers that leave 4 when divided by 5.
    EXPECT_EQ(bossCalls, (std::vector<int>{4, 9, 14}));
}

TEST_F(BossTest, ABossWaveListsEveryPieceOfOneMapAtTheEntry) {
    // The maps differ in size, three pieces and two, so the list must match whichever one was
    // picked.
    StartScene({{{10}, {0}, {0}}, {{5}, {0}}});
    gm->CloseTutorial();
    gm->averageHp = 100;
    for (int wave = 0; wave < 6; ++wave) {
        // Every other map comes from the stock, which makes a copy of each between waves.
        if (wave % 2 == 1) Frames(60);
        // Earlier maps are not destroyed here, so the list is emptied by hand and must then hold
        // just the new map's pieces.
        gm->blocks.clear();
        gm->BossWave();
        ObjectRef map = gm->prevWaveCenter;
        ASSERT_TRUE(IsBossMap(map));
        EXPECT_EQ(map->WorldPosition(), (platform::Vec3{0, 8, 0}));
        EXPECT_EQ(bossBar->bossHolder, map);
        std::vector<ObjectRef> listed;
        for (const auto& block : map->GetComponentsInChildren<Block>()) listed.push_back(block->ObjectHandle());
        EXPECT_EQ(gm->blocks, listed) << "in map order, nothing else";
        EXPECT_TRUE(listed.size() == 3 || listed.size() == 2);
    }
}

TEST_F(BossTest, PiecesTakeSixtyToEightyPercentAndTheBossMultipliesItsOwn) {
    StartScene({{{10, false}, {0}, {0}}, {{10, true}, {0}, {0}}});
    // A copy, because gm->blockMaps is cut down to one map at a time below.
    const std::vector<ObjectRef> maps = gm->blockMaps;
    for (size_t k = 0; k < maps.size(); ++k) {
        SCOPED_TRACE(k == 0 ? "block set up first" : "modifier set up first");
        gm->blockMaps = {maps[k]};
        // The share is drawn at random, so the range is checked over ten waves for each map.
        for (int wave = 0; wave < 10; ++wave) {
            gm->BossWave();
            std::vector<Ref<Block>> pieces = MapBlocks();
            Frames(3);
            ASSERT_EQ(pieces.size(), 3u);
            const Block& boss = *pieces[0];
            // 60 to 80 percent of the average 100, times 10. Checking maxHp as well shows that
            // both values were multiplied, not just the current one.
            EXPECT_GE(boss.hp, DecimalValue(600));
            EXPECT_LE(boss.hp, DecimalValue(800));
            EXPECT_EQ(boss.hp, boss.maxHp);
            // The share is made whole before it is multiplied: 65 gives 650, while multiplying an
            // unrounded 65.7 would give 657 and fail.
            EXPECT_EQ(boss.hp.ToString().back(), '0') << "ten times a whole number";
            EXPECT_EQ(boss.hpText->text, GetSuffix(boss.hp));
            for (size_t i = 1; i < pieces.size(); ++i) {
                EXPECT_GE(pieces[i]->hp, DecimalValue(60));
                EXPECT_LE(pieces[i]->hp, DecimalValue(80));
                EXPECT_EQ(pieces[i]->hp, pieces[i]->maxHp);
            }
            // Removes the whole map and lets a frame pass so that the next wave starts without
            // leftovers.
            platform::Destroy(gm->prevWaveCenter);
            gm->blocks.clear();
            Frames(1);
        }
    }
}

TEST_F(BossTest, TheBarFollowsTheMapsHitPointsIncludingDestroyedPieces) {
    StartScene();
    gm->BossWave();
    EXPECT_EQ(Fill(), 1.f) << "full as soon as it is switched on";
    std::vector<Ref<Block>> pieces = MapBlocks();
    pieces[0]->hp = 70;  // the boss: 700 once multiplied
    pieces[1]->hp = 70;
    pieces[2]->hp = 70;
    Frames(2);
    EXPECT_EQ(Fill(), 1.f) << "nothing captured yet: 0 / 0 leaves the bar full";
    EXPECT_EQ(BossQuests(), 0);
    RunSeconds(0.3);
    // 700 for the boss plus 70 for each of the other two pieces.
    EXPECT_FLOAT_EQ(bossBar->allHp, 840.f);
    EXPECT_FLOAT_EQ(Fill(), 1.f);

    // Hit points below zero stay in the sum as they are, so the expected total is 700 - 3 - 1 =
    // 696.
    pieces[1]->hp = -3;
    pieces[1]->HitByBall(Block::kHitPulse);
    pieces[2]->hp = -1;
    pieces[2]->HitByBall(Block::kHitPulse);
    // Two frames, because the fill shows the sum taken in the frame before.
    Frames(2);
    ASSERT_FALSE(pieces[1]);
    ASSERT_FALSE(pieces[2]);
    EXPECT_FLOAT_EQ(bossBar->currentHp, 696.f);
    EXPECT_FLOAT_EQ(Fill(), 696.f / 840.f);
}

TEST_F(BossTest, APieceLostAfterTheBarsFrameStepKeepsItsLastHitPoints) {
    StartScene();
    std::vector<Ref<Block>> pieces = BossWaveWith({70, 70, 70});
    ASSERT_FLOAT_EQ(bossBar->allHp, 840.f);
    // Created after the scene was built, so its frame step comes after the bar's, which is the
    // order this test needs.
    auto hitter = world().CreateObject("Hitter")->AddComponent<LateHit>();
    Frames(1);  // starts the hitter
    hitter->target = pieces[1];
    hitter->hpLeft = -5;
    Frames(2);
    ASSERT_FALSE(pieces[1]);
    // The boss's 700, the untouched piece's 70 and the -5 written after the bar had already summed
    // that frame.
    EXPECT_FLOAT_EQ(bossBar->currentHp, 700.f + 70.f - 5.f);

    // Nothing changes this piece's hit points before it goes, so its 70 stays in the sum: 700 - 5
    // + 70 = 765.
    platform::Destroy(pieces[2]->ObjectHandle());  // lost without a hit, as at the boundary
    Frames(2);
    EXPECT_FLOAT_EQ(bossBar->currentHp, 765.f) << "it keeps counting with its positive hit points";
}

TEST_F(BossTest, DestroyBossCountsOnceWhenTheBarRunsNearlyEmpty) {
    StartScene();
    std::vector<Ref<Block>> pieces = BossWaveWith({70, 70, 70});
    for (size_t i : {1u, 2u}) {
        pieces[i]->hp = -2;
        pieces[i]->HitByBall(Block::kHitPulse);
    }
    pieces[0]->hp = 13;  // sum 9: 9 / 840 is just above a hundredth
    // A long wait shows that staying just above the limit never counts.
    Frames(60);
    EXPECT_EQ(BossQuests(), 0);

    pieces[0]->hp = 12;  // sum 8
    Frames(1);
    EXPECT_EQ(BossQuests(), 0) << "the bar shows the previous frame's sum";
    Frames(1);
    EXPECT_EQ(BossQuests(), 1);
    EXPECT_TRUE(bossBar->questCounted);
    // The sum is now -54. The fill stops at 0, and many more frames on an empty bar leave the
    // quest at 1.
    pieces[0]->hp = -50;
    Frames(60);
    EXPECT_EQ(Fill(), 0.f) << "kept within 0..1";
    EXPECT_EQ(BossQuests(), 1);
}

TEST_F(BossTest, OnlyTheFirstBossBarOfAVisitCountsAndANormalWaveHidesIt) {
    StartScene();
    // The boss has 10 and the map 12 in all; setting every piece to 0 empties the bar.
    std::vector<Ref<Block>> first = BossWaveWith({1, 1, 1});
    for (const auto& piece : first) {
        piece->hp = 0;
        piece->HitByBall(Block::kHitPulse);
    }
    Frames(3);
    ASSERT_EQ(BossQuests(), 1);

    gm->Spawn();
    EXPECT_FALSE(bossBarObject->ActiveSelf()) << "a normal wave hides the bar";
    gm->BossWave();
    Frames(2);
    // The first map's destroyed pieces are still being counted, at 0 each, although a new map is
    // in play.
    EXPECT_FLOAT_EQ(bossBar->currentHp, 0.f) << "until the capture it sums the previous map";
    std::vector<Ref<Block>> second = MapBlocks();
    // This map keeps the hit points it drew itself, so just a positive total can be expected.
    RunSeconds(0.3);
    EXPECT_GT(bossBar->allHp, 0.f);
    for (const auto& piece : second) {
        piece->hp = -1;
        piece->HitByBall(Block::kHitPulse);
    }
    Frames(3);
    EXPECT_EQ(Fill(), 0.f);
    EXPECT_EQ(BossQuests(), 1);
}

// The quest counts the first boss bar of a visit; the run's record counts
// every boss wave: its boss destroyed or lost, its bar emptied.
TEST_F(BossTest, TheRecordCountsEveryBossWaveWhileTheQuestCountsTheFirst) {
    StartScene();
    // Kept by value and compared as differences, since the record belongs to the whole run and may
    // already hold counts from before this test.
    const PlayRecord before = PlayRecord::OfThisRun();
    auto destroyAll = [](const std::vector<Ref<Block>>& pieces) {
        for (const auto& piece : pieces) {
            piece->hp = 0;
            piece->HitByBall(Block::kHitPulse);
        }
    };
    destroyAll(BossWaveWith({1, 1, 1}));
    Frames(3);

    gm->Spawn();
    gm->BossWave();
    Frames(2);
    // An empty bar at this point still belongs to the first boss, so the second wave must not add
    // another.
    EXPECT_EQ(PlayRecord::OfThisRun().bossBarsEmptied - before.bossBarsEmptied, 1)
        << "before its capture the bar still sums the last map, which is no new boss beaten";
    std::vector<Ref<Block>> second = MapBlocks();
    RunSeconds(0.3);
    destroyAll(second);
    Frames(3);

    gm->Spawn();
    std::vector<Ref<Block>> third = BossWaveWith({70, 70, 70});
    // A contact made by hand stands in for the boss reaching the bottom, so no physics is needed.
    // It must count as a boss lost, neither beaten nor a bar emptied.
    third[0]->OnZoneEnter(platform::Contact{world().CreateObject("Bottom"), "Boundary", {}, {}});
    Frames(3);

    const PlayRecord& after = PlayRecord::OfThisRun();
    EXPECT_EQ(after.bossesMet - before.bossesMet, 3);
    EXPECT_EQ(after.bossesBeaten - before.bossesBeaten, 2);
    EXPECT_EQ(after.bossBarsEmptied - before.bossBarsEmptied, 2);
    EXPECT_EQ(after.bossesLost - before.bossesLost, 1);
    EXPECT_EQ(BossQuests(), 1);
    EXPECT_TRUE(bossBar->questCounted) << "the quest's flag stays set for the visit";
}

TEST_F(BossTest, ASceneWithoutMapsPlaysANormalWave) {
    // An explicit empty list, which does not fall back to the default map.
    StartScene({});
    gm->BossWave();
    EXPECT_FALSE(bossBarObject->ActiveSelf());
    EXPECT_TRUE(gm->prevWaveCenter);
    EXPECT_FALSE(IsBossMap(gm->prevWaveCenter));
    EXPECT_GE(gm->blocks.size(), 39u);
}

// A whole game scene from a seed, with the shooter firing into a boss wave:
// two runs with the same seed and the same pointer must end alike.
class SeededBossRun : public BossTest {
public:
    // Attaches physics to the fixture's engine, so balls, walls and the boundary zone meet by
    // themselves instead of through hits made by a test.
    platform::PhysicsWorld physics{engine};

    // gtest declares TestBody() pure virtual, so an empty one is needed to create this class
    // directly. Created that way, it gets no SetUp() or TearDown() call from gtest.
    void TestBody() override {}

    std::string Play(uint64_t seed) {
        // Seeded before the scene is built, so that random draws made during set-up follow the
        // seed too.
        platform::Random::SetSeed(seed);
        platform::Pointer::SetScreen({1080, 1920});
        store.SetInt(SavedKeys::FIRST_LAUNCH, 1);
        StartScene({{{10}, {0}, {0}}}, [&] {
            ObjectRef shooter = world().CreateObject("Shooter");
            shooter->SetWorldPosition({0, -1.8f, 0});
            player = Provided(shooter->AddComponent<Player>());
            player->fireTransform = world().CreateObject("Muzzle", shooter);
            player->ballTemplate = MakeBall();
            // Side walls at x = -2.8 and 2.8 with a ceiling at y = 9. The bottom stays open down
            // to the boundary zone, whose width of 5.6 spans the gap between them.
            for (float x : {-2.8f, 2.8f}) Wall({{x, -6}, {x, 9}});
            Wall({{-2.8f, 9}, {2.8f, 9}});
            ObjectRef boundary = world().CreateObject("Boundary");
            boundary->SetTag("Boundary");
            boundary->SetWorldPosition({0, -5.5f, 0});
            auto zone = boundary->AddComponent<platform::BoxCollider2D>();
            zone->SetSize({5.6f, 1});
            zone->SetTrigger(true);
            // StartNewWave() raises the number by one, so 3 becomes 4, the first boss wave number.
            gm->waveNum = 3;  // the first wave is a boss wave
            ObjectRef camera = world().CreateObject("MainCamera");
            camera->SetTag("MainCamera");
            camera->AddComponent<platform::Camera2D>();
        });
        // Only the field takes presses here.
        for (const auto& image : platform::FindObjectsOf<platform::UiImage>(true)) image->SetRaycastTarget(false);
        stats->maxBallNum = 6;
        stats->fireRate = 4;
        stats->ballSpeed = 9;
        for (int frame = 0; frame < 600; ++frame) {
            // In each 200 frames the pointer is up for the first 21 and held for the other 179,
            // giving three presses. Meanwhile x moves from 200 to 799 and y stays at 1400.
            platform::Pointer::Set({.held = frame % 200 > 20, .position = {200.f + static_cast<float>(frame % 600), 1400}});
            Frames(1);
        }
        // The pointer is static state that outlives this object, so it is put back for whatever
        // runs next.
        platform::Pointer::Set({});
        platform::Pointer::SetScreen({});
        return Digest();
    }

private:
    Ref<Player> player;

    ObjectRef MakeBall() {
        ObjectRef ball = world().CreateObject("Ball", world().TemplateRoot());
        ball->SetTag("Ball");
        AddBallBody(ball);
        MakeBouncy(ball);
        ball->AddComponent<Ball>();
        return ball;
    }
    void Wall(std::vector<platform::Vec2> points) {
        ObjectRef wall = world().CreateObject("Wall");
        wall->AddComponent<platform::EdgeCollider2D>()->SetPoints(std::move(points));
    }
    // Writes the final state as one line. Block and ball order is part of the comparison, and the
    // stream's default precision prints floats to six significant digits, so smaller differences
    // do not show.
    std::string Digest() {
        std::ostringstream out;
        // The test below searches for "money 0 ", so this label and the space after the amount
        // must stay.
        out << "money " << stats->money << " wave " << gm->waveNum << " balls " << player->ballsInGame;
        out << " bar " << bossBar->currentHp << "/" << bossBar->allHp << " |";
        for (const ObjectRef& listed : gm->blocks) {
            // A listed object that is gone, or has no Block, is left out.
            if (auto block = listed ? listed->GetComponent<Block>() : Ref<Block>{}) out << " " << block->hp;
        }
        out << " |";
        for (const ObjectRef& ball : player->ballPool) {
            platform::Vec3 at = ball->WorldPosition();
            out << " " << at.x << "," << at.y;
        }
        return out.str();
    }
};

// A plain TEST, because it needs three separate fixtures. Each lives in its own block so that its
// engine and scene are torn down before the next begins.
TEST(SeededBossRunTest, TheSameSeedPlaysTheSameGame) {
    std::string first, second, other;
    {
        SeededBossRun run;
        first = run.Play(7);
    }
    {
        SeededBossRun run;
        second = run.Play(7);
    }
    {
        SeededBossRun run;
        other = run.Play(8);
    }
    EXPECT_EQ(first, second);
    // Without this check, a digest that never changed would pass the comparison above.
    EXPECT_NE(first, other) << "the seed matters: " << first;
    EXPECT_EQ(first.find("money 0 "), std::string::npos) << "the balls hit something: " << first;
}

}  // namespace
}  // namespace volley

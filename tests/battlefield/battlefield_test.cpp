/*
 * Runs the battlefield's rules frame by frame in a small scene built by hand: how waves start, are
 * laid out, sink and clear, and how danger, timers, mass damage and the stock of ready clones
 * behave. StartScene builds the scene and runs one frame, while StartQuietScene leaves the waves
 * held back so that MakeGroup and MakeListedBlock can place blocks. Both of these enter their
 * blocks in gm->blocks, the list that wave starts, the danger signal and mass damage work from.
 * Tests then set fields directly and step with Frames. A destroyed object is gone only when the
 * frame ends, so many checks wait for one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "battlefield/block.h"
#include "battlefield/damage_source.h"
#include "battlefield/game_manager.h"
#include "battlefield/move_down.h"
#include "battlefield/piece_stock.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/physics_world.h"
#include "engine/render/line_drawer.h"
#include "engine/render/particle_effect.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "foundations/clock_holders.h"
#include "foundations/saved_keys.h"
#include "platform/link_opener.h"
#include "shooter/laser.h"
#include "support/game_fixture.h"

namespace volley {
namespace {

using platform::Color;
using platform::Contact;
using platform::ObjectRef;
using platform::Ref;
using platform::Vec3;

// The battlefield of a game scene: money, level bar, quests, the wave
// manager with three block templates (one common, two rare), a laser
// template, the perfect-wave effects and the scene's controls.
class BattlefieldTest : public testing::GameTest {
protected:
    Ref<Statistics> stats;
    Ref<LevelBar> bar;
    Ref<BoostShopController> shop;
    Ref<GameManager> gm;
    // A handle turns false once its object is destroyed, so tests keep copies across frames to see
    // what has gone.
    ObjectRef tutorial, rateUs, bossBar, background;

    // A returning player has "FIRST_LAUNCH" stored and gets a wave in the first frame.
    void StartScene(bool returning) {
        // This has to be stored before the scene is built and stepped, because by the end of the
        // first frame the manager has already chosen between the tutorial and a first wave.
        if (returning) store.SetInt(SavedKeys::FIRST_LAUNCH, 1);
        Build([&] {
            stats = MakeStatistics().statistics;
            bar = MakeLevelBar().levelBar;
            // Tests read the quests by position: levels[0] counts destroyed blocks and levels[1]
            // perfect waves.
            shop = MakeBoostShop({Level::Type::destroyBlock, Level::Type::perfectWave});
            MakeManager();
            for (int k = 0; k < 3; ++k) engine.GetWorld().RegisterTemplate("perfectWave" + std::to_string(k), MakeEffect(k));
        });
        Frames(1);
    }
    // A first visit: the tutorial holds every wave back, so tests place their own.
    void StartQuietScene() {
        StartScene(false);
        // High enough that no test here fills the bar; one of them sets destroyedBlocks to 500. A
        // level-up would bring a panel that holds the clock and stops the play under test.
        bar->allBlocksToUpgrade = 1000;
    }

    void MakeManager() {
        gm = MakeTwoColourManager();
        // Index 0 is the common block, the one MakeGroup and MakeListedBlock clone. The names
        // differ so that the test of the mix can tell which template a piece came from.
        gm->blocksToSpawn = {MakeBlockTemplate("Common", BlockType::SquareBlock),
                             MakeBlockTemplate("RareTriangle", BlockType::TriangleBlock),
                             MakeBlockTemplate("RareSquare", BlockType::SquareBlock)};
        gm->laser = MakeLaserTemplate();
        // The original sits under the template root, where a search for live particle effects does
        // not count it. The destroy-all test relies on this when it expects exactly three for
        // three blocks.
        ObjectRef explosion = world().CreateObject("Explosion", world().TemplateRoot());
        explosion->AddComponent<platform::ParticleEffect>();
        gm->explosions = {explosion};
        gm->bgs = {"bg_grid", "bg_stripes", "bg_dots"};
        background = world().CreateObject("Background");
        background->AddComponent<platform::SpriteRenderer>();
        gm->bg = background;
        ObjectRef hud = world().CreateObject("Hud");
        gm->minusText = world().CreateObject("MinusText", hud);
        gm->minusText->SetActive(false);
        bossBar = world().CreateObject("BossBar", hud);
        gm->bossProgress = bossBar;
        rateUs = world().CreateObject("RateUs", hud);
        gm->rateUsBtn = rateUs;
        tutorial = world().CreateObject("Tutorial", hud);
        // Hidden at first, so a test that finds it active knows the manager has opened it.
        tutorial->SetActive(false);
        gm->tutorialMsg = tutorial;
        gm->androidRateUsLink = "https://example.org/volley";
    }

    ObjectRef MakeEffect(int k) {
        ObjectRef effect = world().CreateObject("PerfectWave" + std::to_string(k), world().TemplateRoot());
        // Caption is made before Amount, and tests rely on that order: the first TextMesh found is
        // the cheer and the second is the sum.
        world().CreateObject("Caption", effect)->AddComponent<platform::TextMesh>()->text = "PERFECT";
        world().CreateObject("Amount", effect)->AddComponent<platform::TextMesh>();
        return effect;
    }

    // A wave group placed by hand, with the wave manager's templates.
    ObjectRef MakeGroup(int blocks, int lasers, Vec3 at = {0, 8, 0}) {
        ObjectRef group = world().CreateObject("Wave");
        group->SetWorldPosition(at);
        group->AddComponent<MoveDown>();
        // Blocks go in before lasers, so in MakeGroup(2, 2) children 0 and 1 are blocks and 2 and
        // 3 are lasers. Blocks are also entered in gm->blocks and lasers are not, which matches
        // what a spawned wave does.
        for (int i = 0; i < blocks; ++i) {
            ObjectRef piece = platform::Instantiate(gm->blocksToSpawn[0]->ObjectHandle(), group);
            piece->GetComponent<Block>()->hp = 50;
            gm->blocks.push_back(piece);
        }
        for (int i = 0; i < lasers; ++i) platform::Instantiate(gm->laser, group);
        return group;
    }

    // The block has no group above it, so no MoveDown carries it and it stays at the height the
    // test gives it.
    Ref<Block> MakeListedBlock(int64_t hp, Vec3 at = {0, 3, 0}) {
        ObjectRef piece = platform::Instantiate(gm->blocksToSpawn[0]->ObjectHandle());
        piece->SetWorldPosition(at);
        auto block = piece->GetComponent<Block>();
        block->hp = hp;
        gm->blocks.push_back(piece);
        return block;
    }

    std::vector<ObjectRef> ShownEffects() {
        std::vector<ObjectRef> shown;
        // The originals lie under the template root, so among the roots this name belongs to
        // effects that have been put on show.
        for (const ObjectRef& root : world().Roots()) {
            if (root->Name().starts_with("PerfectWave")) shown.push_back(root);
        }
        return shown;
    }
};

// --- Set-up and scene flow ---

TEST_F(BattlefieldTest, SetUpAsksForHighFrameRateAndShowsOneOfTheBackgrounds) {
    StartScene(true);
    EXPECT_EQ(platform::Time::TargetFrameRate(), 300);
    std::string shown(background->GetComponent<platform::SpriteRenderer>()->pictureName);
    EXPECT_NE(std::find(gm->bgs.begin(), gm->bgs.end(), shown), gm->bgs.end()) << shown;
    EXPECT_EQ(GameManager::_instance, gm);
}

TEST_F(BattlefieldTest, FirstVisitHoldsWavesUntilTheTutorialIsClosed) {
    StartScene(false);
    EXPECT_EQ(StoredInt(SavedKeys::FIRST_LAUNCH), 1);
    EXPECT_TRUE(gm->firstLaunch);
    EXPECT_TRUE(tutorial->ActiveSelf());
    Frames(120);
    EXPECT_EQ(gm->waveNum, 0);
    EXPECT_FALSE(gm->prevWaveCenter);

    gm->CloseTutorial();
    EXPECT_FALSE(tutorial->ActiveSelf());
    EXPECT_TRUE(gm->isTutorialPassed);
    Frames(1);
    EXPECT_EQ(gm->waveNum, 1);
    EXPECT_TRUE(gm->prevWaveCenter);

    gm->OpenTutorial();
    EXPECT_TRUE(tutorial->ActiveSelf());
}

TEST_F(BattlefieldTest, ReturningPlayerGetsTheFirstWaveInTheFirstFrame) {
    StartScene(true);
    EXPECT_FALSE(gm->firstLaunch);
    EXPECT_FALSE(tutorial->ActiveSelf());
    EXPECT_EQ(gm->waveNum, 1);
}

TEST_F(BattlefieldTest, RateUsButtonHidesOnceRatedAndRatingOpensOnlyWebLinks) {
    struct Case {
        std::string link;
        bool opened;
    };
    const std::vector<Case> cases{{"https://example.org/volley", true},
                                  {"http://example.org/volley", true},
                                  {"javascript:alert(1)", false},
                                  {"file:///etc/passwd", false}};
    StartScene(true);
    EXPECT_TRUE(rateUs->ActiveSelf());
    for (const Case& c : cases) {
        std::vector<std::string> opened;
        // Made anew in each pass, so a link is judged against its own empty list, and the address
        // goes to the recorder, not to a browser.
        platform::ScopedLinkLauncher recorder([&](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        gm->androidRateUsLink = c.link;
        gm->RateGame();
        EXPECT_EQ(opened, c.opened ? std::vector<std::string>{c.link} : std::vector<std::string>{}) << c.link;
        EXPECT_EQ(StoredInt(SavedKeys::IS_GAME_RATED), 1);
    }
    EXPECT_TRUE(rateUs->ActiveSelf()) << "the button stays until the next visit";
    gm->ShowOrHideRateUsButton();
    EXPECT_FALSE(rateUs->ActiveSelf());
}

TEST_F(BattlefieldTest, RatedPlayerSeesNoRateUsButton) {
    store.SetInt(SavedKeys::IS_GAME_RATED, 1);
    StartScene(true);
    EXPECT_FALSE(rateUs->ActiveSelf());
}

TEST_F(BattlefieldTest, MenuButtonLoadsTheMenuScene) {
    // A scene is loaded by its registered name, so an empty one under that name is enough to leave
    // the game scene and see the manager go with it.
    engine.Scenes().Register("Menu", [](platform::World&) {});
    StartScene(true);
    gm->GoToMenuScene();
    Frames(1);
    EXPECT_EQ(platform::Scenes::Active(), "Menu");
    EXPECT_FALSE(GameManager::_instance);
}

TEST_F(BattlefieldTest, BackgroundFadesOutAndInToAnotherPicture) {
    StartScene(true);
    auto renderer = background->GetComponent<platform::SpriteRenderer>();
    for (int fade = 0; fade < 6; ++fade) {
        std::string before(renderer->pictureName);
        gm->ChangeBg();
        // The picture is back at full strength by the last frame, so the lowest alpha is gathered
        // along the way; a look at the end alone would miss that it ever faded out.
        float lowest = 1;
        for (int frame = 0; frame < 140; ++frame) {
            Frames(1);
            lowest = std::min(lowest, renderer->color.a);
            EXPECT_FLOAT_EQ(renderer->color.r, 80.f / 255.f);
        }
        EXPECT_LE(lowest, 0.f);
        EXPECT_GE(renderer->color.a, 1.f);
        EXPECT_NE(renderer->pictureName, before);
    }
}

TEST_F(BattlefieldTest, BackgroundWithOnePictureFadesBackToIt) {
    StartScene(true);
    // With one entry there is no different picture to choose, so the choice has to settle for the
    // one already shown, and the fade must still come back.
    gm->bgs = {"bg_only"};
    auto renderer = background->GetComponent<platform::SpriteRenderer>();
    renderer->pictureName = "bg_only";
    gm->ChangeBg();
    Frames(140);
    EXPECT_EQ(renderer->pictureName, "bg_only");
    EXPECT_GE(renderer->color.a, 1.f);
}

// --- Waves ---

TEST_F(BattlefieldTest, WaveLayoutFollowsTheGridAndTheToughness) {
    store.SetInt(SavedKeys::CURRENT_LEVEL, 9);
    StartScene(true);
    ASSERT_EQ(gm->averageHp, 50);
    ObjectRef group = gm->prevWaveCenter;
    ASSERT_TRUE(group);
    EXPECT_EQ(group->WorldPosition(), (Vec3{0, 8, 0}));
    EXPECT_TRUE(group->GetComponent<MoveDown>());

    const auto& pieces = group->Children();
    // The grid checked below has eight columns and seven rows, 56 cells, so even the largest wave
    // of 52 pieces leaves four cells empty.
    ASSERT_GE(pieces.size(), 39u);
    ASSERT_LE(pieces.size(), 52u);
    std::set<std::pair<int, int>> cells;
    std::vector<ObjectRef> listed;
    for (size_t i = 0; i < pieces.size(); ++i) {
        SCOPED_TRACE("piece " + std::to_string(i));
        Vec3 at = pieces[i]->LocalPosition();
        // Turns a position back into its cell: x = -2.31 gives (-2.31 + 0.3) / 0.67 = -3. The
        // exact checks below then compute the position from the cell again, so a piece that is off
        // the grid is found out.
        int x = static_cast<int>(std::lround((at.x + 0.3f) / 0.67f));
        int y = static_cast<int>(std::lround(at.y / 0.67f));
        EXPECT_TRUE(x >= -3 && x <= 4 && y >= -3 && y <= 3) << x << ", " << y;
        EXPECT_FLOAT_EQ(at.x, static_cast<float>(x) * 0.67f - 0.3f);
        EXPECT_FLOAT_EQ(at.y, static_cast<float>(y) * 0.67f);
        EXPECT_EQ(at.z, 0);
        EXPECT_TRUE(cells.insert({x, y}).second) << "cell taken twice";
        if (pieces[i]->GetComponent<Laser>()) {
            EXPECT_EQ(pieces[i]->LocalScale(), (Vec3{0.2f, 0.2f, 0.2f}));
            continue;
        }
        listed.push_back(pieces[i]);
        EXPECT_EQ(pieces[i]->LocalScale(), (Vec3{0.55f, 0.55f, 0.55f}));
        // Later pieces are tougher by 0.1 per index, and i counts lasers too. Piece 20 gets 2
        // extra, so its hit points must lie between 32 and 42.
        const float extra = static_cast<float>(i) * 0.5f * 0.2f;
        int32_t hp = pieces[i]->GetComponent<Block>()->hp.ToInt32();
        EXPECT_GE(hp, static_cast<int32_t>(extra + 30.f));
        EXPECT_LE(hp, static_cast<int32_t>(extra + 40.f));
    }
    EXPECT_EQ(gm->blocks, listed) << "every piece but the lasers, in order";
}

TEST_F(BattlefieldTest, ManyWavesShowTheDesignedMix) {
    store.SetInt(SavedKeys::CURRENT_LEVEL, 9);
    StartQuietScene();
    // Spawn is called directly below, past the step that works out the toughness when a wave
    // starts, so the test sets it here.
    gm->averageHp = 50;
    constexpr int kWaves = 200;
    int pieces = 0, lasers = 0, vertical = 0, common = 0, rareTriangle = 0, rareSquare = 0;
    int smallest = 100, largest = 0;
    double earlyHp = 0, lateHp = 0;
    int early = 0, late = 0;
    int lowestFirst = 100, highestFirst = 0;
    for (int wave = 0; wave < kWaves; ++wave) {
        gm->Spawn();
        const auto& children = gm->prevWaveCenter->Children();
        int count = static_cast<int>(children.size());
        pieces += count;
        smallest = std::min(smallest, count);
        largest = std::max(largest, count);
        // The totals run over all waves, so the count before this wave is kept to get the lasers
        // of this group alone.
        const int lasersBefore = lasers;
        for (int i = 0; i < count; ++i) {
            const ObjectRef& piece = children[i];
            if (auto laser = piece->GetComponent<Laser>()) {
                ++lasers;
                vertical += laser->isVertical ? 1 : 0;
                continue;
            }
            const std::string& name = piece->Name();
            common += name == "Common";
            rareTriangle += name == "RareTriangle";
            rareSquare += name == "RareSquare";
            int32_t hp = piece->GetComponent<Block>()->hp.ToInt32();
            if (i == 0) {
                lowestFirst = std::min(lowestFirst, hp);
                highestFirst = std::max(highestFirst, hp);
            }
            if (i < 10) {
                earlyHp += hp;
                ++early;
            }
            // Waves have at least 39 pieces, so index 39 and above exist only in the larger ones.
            // That is why these are counted in late and not taken as a fixed number per wave.
            if (i >= 39) {
                lateHp += hp;
                ++late;
            }
        }
        // The group is told its lasers when it is made, for its clearing check.
        EXPECT_EQ(gm->prevWaveCenter->GetComponent<MoveDown>()->laserNum, lasers - lasersBefore);
    }
    EXPECT_GE(smallest, 39);
    EXPECT_LE(largest, 52);
    // The expected shares add up to one: 0.04 + 0.79 + 0.085 + 0.085. The tolerances are meant for
    // 200 waves, between 7,800 and 10,400 pieces; fewer waves would scatter more.
    EXPECT_NEAR(double(lasers) / pieces, 0.04, 0.01);
    EXPECT_NEAR(double(vertical) / lasers, 0.25, 0.08);
    EXPECT_NEAR(double(common) / pieces, 0.79, 0.02);
    EXPECT_NEAR(double(rareTriangle) / pieces, 0.085, 0.015);
    EXPECT_NEAR(double(rareSquare) / pieces, 0.085, 0.015);
    // The first piece has no extra for its index, so its hit points show the bare range of 30 to
    // 40. Over 200 waves both ends have to be nearly reached.
    EXPECT_LE(lowestFirst, 31);
    EXPECT_GE(highestFirst, 39);
    // 0.1 more hit points per piece index: about 3.5 between the first ten and the last.
    EXPECT_NEAR(lateHp / late - earlyHp / early, 3.6, 0.6);
}

TEST_F(BattlefieldTest, ToughnessFollowsTheLevelBarAndTheWholeBallDamage) {
    struct Case {
        int32_t level;
        const char* ballDamage;
        int64_t averageHp;
    };
    // Damage 20.9 must give the same 816 as 20, since the fraction is dropped. At level 9 the
    // result stays at 50 even with a damage of 1000.
    const std::vector<Case> cases{{15, "10", 181}, {30, "20", 816}, {30, "20.9", 816}, {9, "1000", 50}};
    StartQuietScene();
    gm->CloseTutorial();
    for (const Case& c : cases) {
        gm->blocks.clear();
        bar->level = c.level;
        stats->ballDamage = DecimalValue::Parse(c.ballDamage);
        gm->StartNewWave();
        EXPECT_EQ(gm->averageHp, c.averageHp) << "level " << c.level << ", damage " << c.ballDamage;
    }
}

TEST_F(BattlefieldTest, EveryStartCountsAWaveAndANormalWaveHidesTheBossBar) {
    StartQuietScene();
    gm->CloseTutorial();
    for (int32_t started = 1; started <= 10; ++started) {
        // Shown by hand before each start, so finding it hidden afterwards means the new wave hid
        // it.
        bossBar->SetActive(true);
        // An empty list is enough to make the next wave due, so one frame starts it without
        // waiting for the last group to sink.
        gm->blocks.clear();
        ObjectRef before = gm->prevWaveCenter;
        Frames(1);
        EXPECT_EQ(gm->waveNum, started);
        EXPECT_NE(gm->prevWaveCenter, before);
        // Starts 4 and 9 leave a remainder of 4 and are not normal waves, so the bar is not
        // checked for them.
        if (started % 5 != 4) {
            EXPECT_FALSE(bossBar->ActiveSelf()) << "wave " << started;
        }
    }
}

TEST_F(BattlefieldTest, NextWaveWaitsUntilTheLatestGroupIsBelowMinusFive) {
    StartScene(true);
    gm->isPaused = true;  // hold the group where the test puts it; waves still start
    ObjectRef first = gm->prevWaveCenter;
    first->SetWorldPosition({0, -4.99f, 0});
    Frames(3);
    EXPECT_EQ(gm->waveNum, 1);
    first->SetWorldPosition({0, -5.f, 0});
    Frames(1);
    EXPECT_EQ(gm->waveNum, 1) << "at -5 exactly it still waits";
    first->SetWorldPosition({0, -5.01f, 0});
    Frames(1);
    EXPECT_EQ(gm->waveNum, 2);
    EXPECT_NE(gm->prevWaveCenter, first);
}

// The next wave is let in either by the latest group sinking low enough or by an empty list. With
// the group destroyed there is no height left to compare, so the list decides, and dead entries
// still count as entries.
TEST_F(BattlefieldTest, AVanishedGroupHoldsBackWavesUntilTheListIsEmpty) {
    StartScene(true);
    platform::Destroy(gm->prevWaveCenter);
    Frames(5);
    EXPECT_FALSE(gm->prevWaveCenter);
    EXPECT_FALSE(gm->blocks.empty()) << "dead entries stay listed";
    EXPECT_EQ(gm->waveNum, 1);
    gm->blocks.clear();
    Frames(1);
    EXPECT_EQ(gm->waveNum, 2);
}

// --- Danger signal, boosts, pause ---

TEST_F(BattlefieldTest, DangerSignalRisesBelowMinusOne) {
    StartQuietScene();
    gm->isPaused = true;
    Ref<Block> block = MakeListedBlock(50, {0, -0.99f, 0});
    Frames(1);
    EXPECT_FALSE(gm->dangerSignal);
    block->Object().SetWorldPosition({0, -1.01f, 0});
    Frames(1);
    EXPECT_TRUE(gm->dangerSignal);

    // Only listed, live blocks count.
    std::erase(gm->blocks, block->ObjectHandle());
    // The real block still lies below -1 but is no longer listed, and this object is listed at -3
    // but has no Block. Neither may raise the signal.
    ObjectRef notABlock = world().CreateObject("Stray");
    notABlock->SetWorldPosition({0, -3, 0});
    gm->blocks.push_back(notABlock);
    Frames(1);
    EXPECT_FALSE(gm->dangerSignal);
}

TEST_F(BattlefieldTest, BoostTimersRunOutAndKeepFalling) {
    StartQuietScene();
    gm->boostTime = 0.5f;
    gm->tapBoostTime = 0.5f;
    // At 60 frames a second half a second is 30 frames, so 29 leave a little and two more go past
    // zero. The last 29 make 60 in all: 0.5 - 1 = -0.5, which shows that the timers do not stop at
    // zero.
    Frames(29);
    EXPECT_GT(gm->boostTime, 0.f);
    Frames(2);
    EXPECT_LE(gm->boostTime, 0.f);
    EXPECT_LE(gm->tapBoostTime, 0.f);
    Frames(29);
    EXPECT_NEAR(gm->boostTime, -0.5f, 1e-4);
    EXPECT_NEAR(gm->tapBoostTime, -0.5f, 1e-4);
}

TEST_F(BattlefieldTest, PauseWorksWithoutAShooterAndPlayingOnLeavesAHeldClockHeld) {
    StartQuietScene();
    gm->Pause(true);
    EXPECT_TRUE(gm->isPaused) << "works without a shooter";
    // The clock stands still as long as one holder is left. Ending the pause must therefore not
    // start it here, and it returns to 1 once kLevelUp lets go.
    platform::Time::Hold(holders::kLevelUp);
    gm->Pause(false);
    EXPECT_FALSE(gm->isPaused);
    EXPECT_EQ(platform::Time::TimeScale(), 0.f) << "the level-up panel still holds the clock";
    platform::Time::Release(holders::kLevelUp);
    EXPECT_EQ(platform::Time::TimeScale(), 1.f);
}

TEST_F(BattlefieldTest, WavesStartAndTimersRunWhilePaused) {
    StartQuietScene();
    gm->Pause(true);
    gm->boostTime = 1;
    gm->CloseTutorial();
    Frames(1);
    EXPECT_EQ(gm->waveNum, 1);
    EXPECT_LT(gm->boostTime, 1.f);
}

// --- Destroy-all and half-life ---

TEST_F(BattlefieldTest, DestroyAllWithAnEmptyListDoesNothing) {
    StartQuietScene();
    // The number of objects is compared as well as the money, so a stray explosion would be
    // noticed too.
    size_t objects = world().ObjectCount();
    DecimalValue money = stats->money;
    gm->DestroyAllBlocks();
    Frames(1);
    EXPECT_EQ(world().ObjectCount(), objects);
    EXPECT_EQ(stats->money, money);
}

TEST_F(BattlefieldTest, DestroyAllExplodesEveryListedBlockWithoutPayOrCount) {
    StartQuietScene();
    ObjectRef group = MakeGroup(3, 1);
    Frames(1);
    // A copy, because the call empties gm->blocks and the test still needs the handles to see that
    // the objects are gone.
    std::vector<ObjectRef> listed = gm->blocks;
    DecimalValue money = stats->money;
    gm->DestroyAllBlocks();
    EXPECT_TRUE(gm->blocks.empty());
    // The explosions exist as soon as the call returns, while the blocks go at the end of the
    // frame, so the handles are checked after one more.
    EXPECT_EQ(platform::FindObjectsOf<platform::ParticleEffect>().size(), 3u);
    Frames(1);
    for (const ObjectRef& block : listed) EXPECT_FALSE(block);
    EXPECT_EQ(group->GetComponentsInChildren<Laser>().size(), 1u) << "lasers are not listed and stay";
    EXPECT_EQ(stats->money, money);
    EXPECT_EQ(bar->destroyedBlocks, 0);
    EXPECT_EQ(shop->levels[0]->progression, 0);
}

TEST_F(BattlefieldTest, HalfLifeReachesEveryBlockListedWhenItBegan) {
    StartQuietScene();
    // Two blocks with 1 hit point stand side by side on purpose. Halving takes both to 0 and out
    // of the list, and a walk over the shrinking list by index would step over the second when the
    // first leaves. The 7 becomes 3, rounded down.
    Ref<Block> one = MakeListedBlock(1);
    Ref<Block> alsoOne = MakeListedBlock(1);
    Ref<Block> seven = MakeListedBlock(7);
    Frames(1);
    gm->HalfLifeAllBlocks();
    // No frame has run since the call, so the handles are still good and the coming removal shows
    // in PendingDestroy.
    EXPECT_TRUE(one->Object().PendingDestroy());
    EXPECT_TRUE(alsoOne->Object().PendingDestroy());
    EXPECT_EQ(seven->hp, DecimalValue(3));
    EXPECT_EQ(gm->blocks, std::vector<ObjectRef>{seven->ObjectHandle()});
    EXPECT_EQ(bar->destroyedBlocks, 0);
}

// --- Descent and wave clear ---

TEST_F(BattlefieldTest, GroupEntersAtSpeedTwoForOneAndAHalfSecondsThenSinksAtBlockSpeed) {
    StartQuietScene();
    stats->blockSpeed = 0.5f;
    ObjectRef group = MakeGroup(2, 0);
    auto descent = group->GetComponent<MoveDown>();
    Frames(1);
    EXPECT_EQ(descent->speed, 2.f);
    Frames(89);
    EXPECT_EQ(descent->speed, 2.f);
    // This is the 91st frame, and the entry is over: 90 steps of 2/60 make 3 units, so the group
    // stands at 8 - 3 = 5. The change of speed shows in the position one frame later.
    Frames(1);
    EXPECT_EQ(descent->speed, 0.5f);
    EXPECT_NEAR(group->WorldPosition().y, 5.f, 1e-4) << "90 steps of 2/60 from height 8";
    Frames(1);
    EXPECT_NEAR(group->WorldPosition().y, 5.f - 0.5f / 60.f, 1e-4);
    // Changed after the entry to show that the group follows blockSpeed as it goes and does not
    // keep the value it had when the entry ended.
    stats->blockSpeed = 1.25f;
    Frames(1);
    EXPECT_EQ(descent->speed, 1.25f);
}

TEST_F(BattlefieldTest, PauseStopsTheGroupAndItsClearCheckButNotItsEntryClock) {
    StartQuietScene();
    stats->blockSpeed = 0.5f;
    // A group with a laser and no blocks counts as cleared at once, so its survival below can only
    // be due to the pause.
    ObjectRef group = MakeGroup(0, 1);
    auto descent = group->GetComponent<MoveDown>();
    gm->isPaused = true;
    // Two seconds, longer than the entry of one and a half, so the entry clock has to run out
    // within the pause.
    Frames(120);
    EXPECT_EQ(group->WorldPosition().y, 8.f);
    EXPECT_TRUE(group) << "a group of lasers only is not cleared while paused";
    EXPECT_EQ(descent->speed, 0.5f) << "the entry ran out during the pause";
    EXPECT_EQ(descent->laserNum, 1);
    gm->isPaused = false;
    DecimalValue money = stats->money;
    Frames(2);
    EXPECT_FALSE(group);
    EXPECT_GT(stats->money, money);
}

TEST_F(BattlefieldTest, ClearedGroupPaysTheBonusWithItsLasersStillInPlace) {
    struct Case {
        int32_t level;
        float fireRate;
        const char* shown;
        int64_t paid;
    };
    const std::vector<Case> cases{{5, 2.9f, "+ 200", 400}, {0, 2.9f, "+ 75", 75}, {5, 0.5f, "+ 75", 75}};
    StartQuietScene();
    stats->ballDamage = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        bar->level = c.level;
        stats->fireRate = c.fireRate;
        // Half of the 1000 that StartQuietScene asks for, well away from a full bar and from a
        // count below zero, either of which would bring up a panel.
        bar->destroyedBlocks = 500;
        ObjectRef group = MakeGroup(2, 2);
        // The group learns its number of lasers in its first frame. Clearing is judged against
        // that number, so no block may go before it.
        Frames(1);
        std::vector<ObjectRef> pieces = group->Children();
        ASSERT_EQ(group->GetComponent<MoveDown>()->laserNum, 2);
        // One block hit to nothing, one lost at the bottom: both clear the wave.
        auto hit = pieces[0]->GetComponent<Block>();
        // With no hit points left, the next hit destroys the block, whatever the ball's damage is.
        // One block remains, so the group must survive the following frame.
        hit->hp = 0;
        hit->HitByBall(0.05f);
        Frames(1);
        EXPECT_TRUE(group);
        auto lost = pieces[1]->GetComponent<Block>();
        lost->OnZoneEnter(Contact{world().CreateObject("Bottom"), "Boundary", {}, {}});
        DecimalValue money = stats->money;
        int32_t quest = shop->levels[1]->progression;
        Frames(1);  // the lost block leaves the group at the end of this frame
        EXPECT_EQ(stats->money, money);
        // The group now has only its lasers left as children, and this is the frame that finds it
        // cleared and pays.
        Frames(1);

        EXPECT_EQ(stats->money - money, DecimalValue(c.paid));
        EXPECT_EQ(shop->levels[1]->progression - quest, 1);
        std::vector<ObjectRef> effects = ShownEffects();
        ASSERT_EQ(effects.size(), 1u);
        EXPECT_EQ(effects[0]->WorldPosition(), (Vec3{0, 0, 0}));
        auto texts = effects[0]->GetComponentsInChildren<platform::TextMesh>();
        EXPECT_EQ(texts[0]->text, MoveDown::kClearedWithLosses) << "it lost a block: cleared, not perfect";
        EXPECT_EQ(texts[1]->text, c.shown);
        EXPECT_FALSE(group) << "removed with its lasers";
        // Child 2 is the first of the lasers, as MakeGroup puts the two blocks before them.
        EXPECT_FALSE(pieces[2]);
        Frames(1);
        EXPECT_EQ(stats->money - money, DecimalValue(c.paid)) << "paid once";
        // Taken away so that the next case again finds exactly one effect among the roots.
        platform::Destroy(effects[0]);
    }
}

// A group whose blocks were all hit keeps its effect's own cheer.
TEST_F(BattlefieldTest, AWaveClearedWithoutLossesKeepsItsCheer) {
    StartQuietScene();
    ObjectRef group = MakeGroup(2, 0);
    Frames(1);
    // A destroyed block stays a child until the frame ends, so hitting the blocks does not change
    // the list being walked.
    for (const ObjectRef& piece : group->Children()) {
        auto block = piece->GetComponent<Block>();
        block->hp = 0;
        block->HitByBall(0.05f);
    }
    // The blocks leave the group at the end of the first frame, and the second finds it cleared
    // and shows the effect.
    Frames(2);
    std::vector<ObjectRef> effects = ShownEffects();
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects[0]->GetComponentsInChildren<platform::TextMesh>()[0]->text, "PERFECT");
}

TEST_F(BattlefieldTest, AGroupBelowMinusTenIsRemovedWithoutBonus) {
    StartQuietScene();
    stats->blockSpeed = 0.5f;
    // The group is still entering and so moves at 2, not at blockSpeed: -9.99 - 0.033 = -10.023,
    // just past the limit. At 0.5 a single step would end at -9.998 and the group would stay.
    ObjectRef group = MakeGroup(2, 0, {0, -9.99f, 0});
    std::vector<ObjectRef> pieces = group->Children();
    Frames(1);
    EXPECT_TRUE(group);
    DecimalValue money = stats->money;
    Frames(1);  // one step of 2/60 takes it past -10
    EXPECT_FALSE(group);
    EXPECT_FALSE(pieces[0]);
    EXPECT_EQ(stats->money, money);
    EXPECT_TRUE(ShownEffects().empty());
}

// Counts its creation moments, so a test sees when a clone is woken.
class WakeCount : public platform::Behaviour<WakeCount> {
public:
    int created = 0;
    void OnCreate() override { ++created; }
};

// A piece from the stock is what a fresh clone would be: woken only where it
// is placed, at the pose it is given, and counted as made then, so ties in
// pressing and drawing fall as they would for a fresh one. Its shape is made
// at that pose when it wakes, not at the template's on the way.
TEST_F(BattlefieldTest, AStockedPieceIsPlacedAsAFreshCloneWouldBe) {
    platform::PhysicsWorld physics{engine};
    ObjectRef original = world().CreateObject("Piece", world().TemplateRoot());
    original->SetLocalPosition({1, 2, 0});
    original->AddComponent<WakeCount>();
    original->AddComponent<platform::CircleCollider2D>();
    original->AddComponent<platform::SpriteRenderer>();
    ObjectRef wave = world().CreateObject("Wave");
    // Both position and scale differ from the original's, so a copy left as the template has it
    // would fail the checks below.
    const PiecePose pose{{3, 4, 0}, {2, 2, 2}};
    // Radius 0.5 at twice the size: this point is inside only at the given pose.
    const platform::Vec2 inside{3.8f, 4};

    PieceStock stock;
    stock.Stock(original, 2);
    // Up to five clones may be made by this call, but two are wanted, so it stops at two.
    stock.Refill(5);
    EXPECT_EQ(stock.Ready(original), 2u) << "no more than wanted";
    // Made after the stocked pieces and before one is taken. If a piece were counted as made when
    // it was stocked, it would come before this clone; the checks below want it after.
    ObjectRef fresh = platform::Instantiate(original, wave);
    ObjectRef taken = stock.Take(original, wave, pose);

    EXPECT_EQ(stock.Ready(original), 1u);
    EXPECT_EQ(taken->Parent(), wave);
    EXPECT_TRUE(taken->ActiveInHierarchy());
    EXPECT_EQ(taken->LocalPosition(), pose.position);
    EXPECT_EQ(taken->LocalScale(), pose.scale);
    EXPECT_TRUE(taken->GetComponent<platform::CircleCollider2D>()->OverlapPoint(inside));
    // Exactly one: a piece that had already been woken on the shelf would count two by now.
    EXPECT_EQ(taken->GetComponent<WakeCount>()->created, 1);
    EXPECT_GT(taken->GetComponent<platform::CircleCollider2D>()->MadeOrder(),
              fresh->GetComponent<platform::CircleCollider2D>()->MadeOrder());
    EXPECT_GT(taken->GetComponent<platform::SpriteRenderer>()->Key().serial,
              fresh->GetComponent<platform::SpriteRenderer>()->Key().serial);

    // This takes the second and last stocked piece, so the next call finds the shelf empty and has
    // to clone.
    stock.Take(original, wave, pose);
    ObjectRef extra = stock.Take(original, wave, pose);
    EXPECT_EQ(stock.Ready(original), 0u);
    ASSERT_TRUE(extra) << "an empty shelf clones on the spot";
    EXPECT_EQ(extra->GetComponent<WakeCount>()->created, 1);
    EXPECT_EQ(extra->LocalPosition(), pose.position);
    EXPECT_EQ(extra->LocalScale(), pose.scale);
    // These are the fresh clone, the two stocked pieces and the extra one, so all four ended up
    // under the parent they were given.
    EXPECT_EQ(wave->ChildCount(), 4u);
}

// A large tree (a boss map) is stocked a part at a time, the object alone
// first and then a child per clone, and is placed whole: the same children in
// the same order, each woken once where it is placed.
TEST_F(BattlefieldTest, AMapStockedInPartsIsPlacedWhole) {
    ObjectRef original = world().CreateObject("Map", world().TemplateRoot());
    original->AddComponent<WakeCount>();
    for (const char* name : {"First", "Second", "Third"}) {
        ObjectRef part = world().CreateObject(name, original);
        part->AddComponent<WakeCount>();
        world().CreateObject("Label", part)->AddComponent<platform::SpriteRenderer>();
    }
    PieceStock stock;
    stock.StockInParts(original);
    // The map alone, then one part per clone.
    for (size_t clones = 1; clones <= 3; ++clones) {
        stock.Refill(1);
        EXPECT_EQ(stock.Ready(original), 0u) << "after " << clones << " clones";
    }
    // One clone completes the copy. The other four are allowed but not used, since one copy is all
    // that is wanted.
    stock.Refill(5);
    EXPECT_EQ(stock.Ready(original), 1u) << "one copy, and no more";
    // Cloned after the stocked map was complete, so its serial numbers are higher than any given
    // out while stocking.
    ObjectRef fresh = platform::Instantiate(original);

    ObjectRef taken = stock.Take(original, {}, {{0, 8, 0}, {1, 1, 1}});
    EXPECT_EQ(stock.Ready(original), 0u);
    EXPECT_FALSE(taken->Parent());
    EXPECT_EQ(taken->WorldPosition(), (Vec3{0, 8, 0}));
    ASSERT_EQ(taken->ChildCount(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(taken->Child(i)->Name(), original->Child(i)->Name());
        EXPECT_TRUE(taken->Child(i)->ActiveInHierarchy());
        EXPECT_EQ(taken->Child(i)->GetComponent<WakeCount>()->created, 1);
        auto label = taken->Child(i)->Child(0)->GetComponent<platform::SpriteRenderer>();
        // Child 2 holds the label made last in the fresh map. Coming after that one means coming
        // after all its labels, and this must hold even for the first part of the taken map.
        EXPECT_GT(label->Key().serial, fresh->Child(2)->Child(0)->GetComponent<platform::SpriteRenderer>()->Key().serial)
            << "counted as made when placed";
        if (i > 0) {
            EXPECT_GT(label->Key().serial, taken->Child(i - 1)->Child(0)->GetComponent<platform::SpriteRenderer>()->Key().serial)
                << "in the map's order";
        }
    }
    EXPECT_EQ(taken->GetComponent<WakeCount>()->created, 1);

    // Taking the copy makes room for the next one, which needs four clones again: three leave it
    // one part short, and the following call finishes it and stops there.
    stock.Refill(3);
    EXPECT_EQ(stock.Ready(original), 0u) << "the next copy lacks its last part";
    stock.Refill(10);
    EXPECT_EQ(stock.Ready(original), 1u);
}

}  // namespace
}  // namespace volley

/*
 * Drives single blocks through their event handlers and checks what happens to hit points, money,
 * quest progress, the level bar and the looks. The fixture builds a small scene once per test. A
 * test then makes a block, which costs one frame of set-up, notes the current totals, calls a
 * handler directly with a hand-made contact and compares the differences. Destruction takes two
 * steps: the handler marks the object as pending, and the next frame removes it, so most checks on
 * a destroyed block come before that frame. The expected numbers rest on the ball damage of 10 and
 * tap damage of 2 set in the fixture, unless a test overrides them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battlefield/block.h"
#include "battlefield/damage_source.h"
#include "battlefield/game_manager.h"
#include "economy/play_record.h"
#include "engine/render/particle_effect.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "shooter/player.h"
#include "support/game_fixture.h"

namespace volley {
namespace {

using platform::Color;
using platform::Contact;
using platform::ObjectRef;
using platform::Ref;
using platform::Vec3;

using testing::TestBall;

// The two full colours must differ, because tests tell from a block's start colour which index it
// drew. The tint equals none of the four, so a text in the tint cannot be mistaken for one
// coloured from the manager's lists.
const Color kRed{1, 0, 0, 1};
const Color kDarkRed{0.4f, 0, 0, 1};
const Color kBlue{0, 0, 1, 1};
const Color kDarkBlue{0, 0, 0.4f, 1};
const Color kBlockTint{0.9f, 0.6f, 0.3f, 1};
// Three distinct sizes, so a font check also shows which hit point range was chosen.
constexpr float kFont1 = 0.62f, kFont2 = 0.52f, kFont3 = 0.4f;

// A game scene reduced to what blocks reach: money, level bar, quests and the
// wave manager's looks, explosion and minus text. The first visit's tutorial
// holds every wave back, so only the blocks a test makes are on the field.
class BlockTest : public testing::GameTest {
protected:
    // The values index shop->levels, so their order must match the list given to MakeBoostShop in
    // SetUp. Inserting a quest in one place and not the other would make QuestProgress read the
    // wrong counter.
    enum Quest { kDestroyBlock, kLaserDestroy, kTapDamage, kPerfectWave };

    Ref<Statistics> stats;
    Ref<LevelBar> bar;
    Ref<BoostShopController> shop;
    Ref<GameManager> gm;
    Ref<Player> player;
    ObjectRef hud;

    void SetUp() override {
        Build([&] {
            stats = MakeStatistics().statistics;
            bar = MakeLevelBar().levelBar;
            shop = MakeBoostShop({Level::Type::destroyBlock, Level::Type::laserDestroy, Level::Type::tapDamage,
                                  Level::Type::perfectWave});
            MakeManager();
            // Only its flag matters here: a switched-off shooter neither aims nor fires.
            player = Provided(world().CreateObject("Player")->AddComponent<Player>());
            player->SetEnabled(false);
        });
        // This frame lets the new components start before the test values below are written. The
        // expected payments and hit points further down are worked out from those values.
        Frames(1);
        bar->allBlocksToUpgrade = 1000;  // no level-up in the middle of a test
        stats->ballDamage = 10;
        stats->tapDamage = 2;
    }

    // The colour and picture lists are parallel: index 0 is red and index 1 is blue in all six.
    // SetUpTakesTheLooksOfOneColourIndex depends on that, so a new colour needs an entry in each
    // list at the same place.
    void MakeManager() {
        ObjectRef object = world().CreateObject("GameManager");
        gm = Provided(object->AddComponent<GameManager>());
        gm->colors = {kRed, kBlue};
        gm->fadeColors = {kDarkRed, kDarkBlue};
        gm->blockColorSprites = {"square_red", "square_blue"};
        gm->blockFadeColorSprites = {"square_red_faded", "square_blue_faded"};
        gm->triangleColorSprites = {"triangle_red", "triangle_blue"};
        gm->triangleFadeColorSprites = {"triangle_red_faded", "triangle_blue_faded"};
        // The explosion sits under the template root so that it does not count as a live effect.
        // ExplosionTakesTheSecondPicturesColourAtTheBlock expects exactly one effect after a
        // destruction, which would be two if this one were found as well.
        ObjectRef explosion = world().CreateObject("Explosion", world().TemplateRoot());
        explosion->AddComponent<platform::ParticleEffect>();
        gm->explosions = {explosion};
        hud = world().CreateObject("Hud");
        // The inactive text is the pattern for the ones shown on a loss. It shares its parent with
        // them, which is why ShownMinusTexts has to leave it out.
        gm->minusText = world().CreateObject("MinusText", hud);
        gm->minusText->SetActive(false);
    }

    // Everything set-up reads has to be in place before the frame at the end: maxHp is taken from
    // hp there, and the looks from blockType. The block finds its renderer and its text itself,
    // while sp is handed over here. Since that frame runs the whole scene, callers set delicate
    // level bar values after this call, not before it.
    Ref<Block> MakeBlock(int64_t hp, BlockType type = BlockType::SquareBlock, bool listed = true) {
        ObjectRef object = world().CreateObject("Block");
        object->SetTag("Block");
        object->SetLocalScale({0.55f, 0.55f, 0.55f});
        // Away from the origin, so a burst left at a default position would fail the explosion
        // test.
        object->SetWorldPosition({1.5f, 2.5f, 0});
        auto block = object->AddComponent<Block>();
        block->hp = hp;
        block->blockType = type;
        block->font1 = kFont1;
        block->font2 = kFont2;
        block->font3 = kFont3;
        object->AddComponent<platform::SpriteRenderer>()->color = kBlockTint;
        world().CreateObject("HpText", object)->AddComponent<platform::TextMesh>();
        block->sp = world().CreateObject("Glow", object)->AddComponent<platform::SpriteRenderer>();
        if (listed) gm->blocks.push_back(object);
        Frames(1);  // set-up
        return block;
    }

    ObjectRef MakeBall(int64_t damage) {
        ObjectRef ball = world().CreateObject("Ball");
        ball->SetTag("Ball");
        ball->AddComponent<TestBall>()->damage = damage;
        return ball;
    }

    // Builds the contact by hand, so no physics step is needed. The tag travels separately from
    // the object: the beams and bottoms in these tests are never tagged themselves, and the block
    // reacts to the contact's tag alone.
    static Contact Touch(ObjectRef other, std::string_view tag) { return Contact{other, tag, {}, {}}; }

    // Compares object handles, so it also works for a block that is pending destruction but not
    // yet removed by a frame.
    bool Listed(const Ref<Block>& block) const {
        return std::find(gm->blocks.begin(), gm->blocks.end(), block->ObjectHandle()) != gm->blocks.end();
    }
    int32_t QuestProgress(Quest quest) const { return shop->levels[quest]->progression; }
    // Bursts from earlier cases of the same test may still be alive, so callers compare counts
    // before and after instead of expecting a fixed total.
    size_t LiveExplosions() const { return platform::FindObjectsOf<platform::ParticleEffect>().size(); }
    // Keeps the order of the children, which lets
    // BoundaryLossCostsATenthOfTheBarUntilProgressIsNegative take the last entry as the newest
    // text.
    std::vector<ObjectRef> ShownMinusTexts() const {
        std::vector<ObjectRef> shown;
        for (const ObjectRef& child : hud->Children()) {
            if (child != gm->minusText && child->ActiveSelf()) shown.push_back(child);
        }
        return shown;
    }
};

TEST_F(BlockTest, SetUpTakesTheLooksOfOneColourIndex) {
    struct Case {
        BlockType type;
        std::vector<std::string> pictures;
        std::vector<std::string> fadePictures;
    };
    const std::vector<Case> cases{
        {BlockType::SquareBlock, {"square_red", "square_blue"}, {"square_red_faded", "square_blue_faded"}},
        {BlockType::TriangleBlock, {"triangle_red", "triangle_blue"}, {"triangle_red_faded", "triangle_blue_faded"}},
    };
    for (const Case& c : cases) {
        Ref<Block> block = MakeBlock(1234, c.type);
        // Which index a block draws is not known beforehand, so it is read back from the start
        // colour. The fade colour and both pictures must then come from that same index; mixing
        // red with a blue picture would fail.
        size_t k = block->startColor == kRed ? 0 : 1;
        EXPECT_EQ(block->startColor, gm->colors[k]);
        EXPECT_EQ(block->fadeColor, gm->fadeColors[k]);
        EXPECT_EQ(block->sr->pictureName, c.pictures[k]);
        EXPECT_EQ(block->fadeColorSprite, c.fadePictures[k]);
        EXPECT_EQ(block->maxHp, DecimalValue(1234));
        // 1234 is shortened to 1.23K for display while maxHp keeps the full value. The font still
        // follows the value, and 100 or more takes the third size.
        EXPECT_EQ(block->hpText->text, "1.23K");
        EXPECT_EQ(block->hpText->color, kBlockTint);
        EXPECT_EQ(block->sp->color, (Color{kBlockTint.r, kBlockTint.g, kBlockTint.b, 80.f / 255.f}));
        EXPECT_FLOAT_EQ(block->hpText->fontSize, kFont3);
        EXPECT_EQ(block->baseScale, (Vec3{0.55f, 0.55f, 0.55f}));
        EXPECT_EQ(block->gm, gm);
    }
}

// Built by hand because MakeBlock runs the set-up frame before it returns. The picture has to be
// there before that frame to show that set-up leaves it alone.
TEST_F(BlockTest, BossPieceKeepsItsOwnPicture) {
    ObjectRef object = world().CreateObject("Boss");
    auto block = object->AddComponent<Block>();
    block->hp = 700;
    block->blockType = BlockType::BossBlock;
    auto renderer = object->AddComponent<platform::SpriteRenderer>();
    renderer->pictureName = "boss_face";
    world().CreateObject("HpText", object)->AddComponent<platform::TextMesh>();
    block->sp = world().CreateObject("Glow", object)->AddComponent<platform::SpriteRenderer>();
    Frames(1);
    EXPECT_EQ(renderer->pictureName, "boss_face");
    EXPECT_EQ(block->fadeColorSprite, "");
}

TEST_F(BlockTest, EveryBlockTakesBothColoursOfTheManager) {
    bool seen[2] = {false, false};
    // If both colours are equally likely, twenty blocks of a single colour come up about once in
    // 524,288 runs, so a failure here almost surely means that one index is never drawn.
    for (int i = 0; i < 20; ++i) seen[MakeBlock(5)->startColor == kRed ? 0 : 1] = true;
    EXPECT_TRUE(seen[0] && seen[1]);
}

// The base pay is twice the damage, capped by the hit points the block had before the hit. The
// boost adds four times the full damage without that cap. With damage 10 on 3 hp, that is 2 * 3 =
// 6 unboosted and 6 + 4 * 10 = 46 boosted. Hit points drop by the full damage and may go negative
// (3 - 10 = -7); a block is destroyed at 0 or below.
TEST_F(BlockTest, BallHitPaysCappedDamageTwiceAndFourTimesMoreWhileBoosted) {
    struct Case {
        int64_t damage, hp;
        bool boosted;
        int64_t paid, hpAfter;
        bool destroyed;
    };
    const std::vector<Case> cases{
        {10, 3, false, 6, -7, true},    {10, 3, true, 46, -7, true},   {10, 100, false, 20, 90, false},
        {10, 100, true, 60, 90, false}, {10, 10, false, 20, 0, true},  {10, 11, false, 20, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.hp) + " hp, damage " + std::to_string(c.damage) +
                     (c.boosted ? ", boosted" : ""));
        Ref<Block> block = MakeBlock(c.hp);
        gm->boostTime = c.boosted ? 30.f : -1.f;
        // Money and counters carry over from case to case, so the starting values are noted anew
        // and only differences are compared.
        DecimalValue money = stats->money;
        int32_t destroyed = bar->destroyedBlocks;
        int32_t destroyQuest = QuestProgress(kDestroyBlock);
        size_t explosions = LiveExplosions();

        block->OnContactBegin(Touch(MakeBall(c.damage), "Ball"));

        EXPECT_EQ(stats->money - money, DecimalValue(c.paid));
        EXPECT_EQ(block->hp, DecimalValue(c.hpAfter));
        EXPECT_EQ(block->hpText->text, std::to_string(c.hpAfter));
        EXPECT_EQ(block->Object().PendingDestroy(), c.destroyed);
        EXPECT_EQ(Listed(block), !c.destroyed);
        EXPECT_EQ(bar->destroyedBlocks - destroyed, c.destroyed ? 1 : 0);
        EXPECT_EQ(QuestProgress(kDestroyBlock) - destroyQuest, c.destroyed ? 1 : 0);
        EXPECT_EQ(QuestProgress(kLaserDestroy), 0);
        EXPECT_EQ(LiveExplosions() - explosions, c.destroyed ? 1u : 0u);
        // Until this frame the reference still reaches a destroyed block, which the checks above
        // rely on. Afterwards it turns false.
        Frames(1);
        EXPECT_EQ(static_cast<bool>(block), !c.destroyed);
    }
}

TEST_F(BlockTest, OnlyBallsHitOnContact) {
    Ref<Block> block = MakeBlock(50);
    DecimalValue money = stats->money;
    ObjectRef wall = world().CreateObject("Wall");
    wall->SetTag("Wall");
    // The wall carries damage just as a ball does, so nothing but its tag can be the reason why
    // the hit is ignored.
    wall->AddComponent<TestBall>()->damage = 10;
    block->OnContactBegin(Touch(wall, "Wall"));
    EXPECT_EQ(block->hp, DecimalValue(50));
    EXPECT_EQ(stats->money, money);
}

// No frame runs between the two contacts, so the block object still exists at -7 hp when the
// second arrives. The handler has to notice the pending destruction, or the block would be counted
// as destroyed twice in the level bar and the quest.
TEST_F(BlockTest, ASecondBallInTheSameStepFindsTheBlockGone) {
    Ref<Block> block = MakeBlock(3);
    DecimalValue money = stats->money;
    block->OnContactBegin(Touch(MakeBall(10), "Ball"));
    block->OnContactBegin(Touch(MakeBall(10), "Ball"));
    EXPECT_EQ(stats->money - money, DecimalValue(6));
    EXPECT_EQ(bar->destroyedBlocks, 1);
    EXPECT_EQ(QuestProgress(kDestroyBlock), 1);
}

TEST_F(BlockTest, ExplosionTakesTheSecondPicturesColourAtTheBlock) {
    Ref<Block> block = MakeBlock(3);
    // Colour and position are noted before the destruction, as the values the burst must copy.
    Color glow = block->sp->color;
    Vec3 at = block->Object().WorldPosition();
    block->DestroyBlock();
    auto bursts = platform::FindObjectsOf<platform::ParticleEffect>();
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_EQ(bursts[0]->startColor, glow);
    EXPECT_EQ(bursts[0]->Object().WorldPosition(), at);
    EXPECT_TRUE(Listed(block)) << "the callers take a block off the list";
    Frames(1);
    EXPECT_FALSE(block);
}

// The beam hits with the whole part of the ball damage, so 30.9 counts as 30. The pay is twice
// that, capped by the hit points: 20 hp pays 2 * 20 = 40 and ends at -10, while 100 hp pays 60 and
// keeps 70. A block destroyed this way advances both the laser quest and the general destroy
// quest.
TEST_F(BlockTest, LaserHitUsesWholeBallDamageAndIgnoresTheBoost) {
    struct Case {
        int64_t hp;
        bool boosted;
        int64_t paid, hpAfter;
        bool destroyed;
    };
    const std::vector<Case> cases{
        {20, false, 40, -10, true}, {100, false, 60, 70, false}, {100, true, 60, 70, false}, {30, false, 60, 0, true}};
    stats->ballDamage = DecimalValue::Parse("30.9");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.hp) + " hp" + (c.boosted ? ", boosted" : ""));
        Ref<Block> block = MakeBlock(c.hp);
        gm->boostTime = c.boosted ? 30.f : -1.f;
        DecimalValue money = stats->money;
        int32_t laserQuest = QuestProgress(kLaserDestroy);
        int32_t destroyQuest = QuestProgress(kDestroyBlock);
        int32_t destroyed = bar->destroyedBlocks;

        block->OnZoneEnter(Touch(world().CreateObject("Beam"), "Merge"));

        EXPECT_EQ(stats->money - money, DecimalValue(c.paid));
        EXPECT_EQ(block->hp, DecimalValue(c.hpAfter));
        EXPECT_EQ(block->Object().PendingDestroy(), c.destroyed);
        EXPECT_EQ(QuestProgress(kLaserDestroy) - laserQuest, c.destroyed ? 1 : 0);
        EXPECT_EQ(QuestProgress(kDestroyBlock) - destroyQuest, c.destroyed ? 1 : 0);
        EXPECT_EQ(bar->destroyedBlocks - destroyed, c.destroyed ? 1 : 0);
    }
}

// The pay is five taps, 5 * 2 = 10, capped by the hit points before the press, so a 4 hp block
// pays 4 even when the tap takes just 2 from it. The booster raises the damage from 2 to 10 and
// leaves the pay as it is: 4 hp then ends at -6 and still pays 4.
TEST_F(BlockTest, PressPaysUpToFiveTapsAndTheBoosterMultipliesOnlyTheDamage) {
    struct Case {
        int64_t hp;
        bool boosted;
        int64_t paid, hpAfter;
    };
    const std::vector<Case> cases{{100, false, 10, 98}, {100, true, 10, 90}, {4, false, 4, 2}, {4, true, 4, -6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.hp) + " hp" + (c.boosted ? ", tap booster" : ""));
        Ref<Block> block = MakeBlock(c.hp);
        gm->tapBoostTime = c.boosted ? 30.f : -1.f;
        gm->boostTime = 30.f;  // five-fold earnings do not touch presses
        DecimalValue money = stats->money;
        int32_t tapQuest = QuestProgress(kTapDamage);

        block->OnPress();

        EXPECT_EQ(stats->money - money, DecimalValue(c.paid));
        EXPECT_EQ(block->hp, DecimalValue(c.hpAfter));
        EXPECT_EQ(QuestProgress(kTapDamage) - tapQuest, 2) << "the booster never enters the quest";
        EXPECT_TRUE(player->isBlockTapped);
        // In the last case the block is already pending destruction, but no frame has run, so the
        // pointer can still leave it and must clear the flag.
        block->OnPointerLeave();
        EXPECT_FALSE(player->isBlockTapped);
    }
}

// The quest counts the whole part of the tap damage, never the booster's factor.
TEST_F(BlockTest, ATapOfSevenPointNineCountsSevenWithOrWithoutTheBooster) {
    // A factor of five would give 39.5, so a booster leaking into the quest would show as 39
    // instead of 7. The blocks have 1000 hp and survive both taps.
    stats->tapDamage = DecimalValue::Parse("7.9");
    for (bool boosted : {false, true}) {
        SCOPED_TRACE(boosted ? "tap booster" : "no booster");
        gm->tapBoostTime = boosted ? 30.f : -1.f;
        int32_t tapQuest = QuestProgress(kTapDamage);
        MakeBlock(1000)->OnPress();
        EXPECT_EQ(QuestProgress(kTapDamage) - tapQuest, 7);
    }
}

TEST_F(BlockTest, PressWhilePausedIsIgnored) {
    Ref<Block> block = MakeBlock(100);
    // Pausing is checked before anything else takes effect: a refused press must leave hit points,
    // money, quest and the player's tap flag untouched.
    gm->isPaused = true;
    DecimalValue money = stats->money;
    block->OnPress();
    EXPECT_EQ(block->hp, DecimalValue(100));
    EXPECT_EQ(stats->money, money);
    EXPECT_EQ(QuestProgress(kTapDamage), 0);
    EXPECT_FALSE(player->isBlockTapped);

    // Balls still hit while paused.
    block->OnContactBegin(Touch(MakeBall(10), "Ball"));
    EXPECT_EQ(block->hp, DecimalValue(90));
}

// The boosted tap takes 10 from 4 hp, so the block goes while it is still pressed and no
// pointer-leave call follows. The block has to clear the flag as it goes, otherwise the player
// would stay marked as tapping.
TEST_F(BlockTest, ATappedBlockThatGoesClearsTheTap) {
    Ref<Block> block = MakeBlock(4);
    gm->tapBoostTime = 30.f;
    block->OnPress();
    EXPECT_TRUE(player->isBlockTapped);
    Frames(1);
    EXPECT_FALSE(block);
    EXPECT_FALSE(player->isBlockTapped);
}

// The loss is the whole part of a tenth: 15 costs 1, 9 costs 0 and 30 costs 3. The minus text
// appears even for a cost of 0. Progress of exactly 0 is still charged and drops to -3, but once
// it is negative nothing more is taken and no text is shown. The block leaves the field in all
// four cases, without pay or quest progress.
TEST_F(BlockTest, BoundaryLossCostsATenthOfTheBarUntilProgressIsNegative) {
    struct Case {
        int32_t allBlocksToUpgrade, destroyedBefore, destroyedAfter;
        bool minusShown;
    };
    const std::vector<Case> cases{{15, 5, 4, true}, {9, 5, 5, true}, {30, 0, -3, true}, {30, -3, -3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.destroyedBefore) + " / " + std::to_string(c.allBlocksToUpgrade));
        Ref<Block> block = MakeBlock(50);
        // Set after MakeBlock, whose set-up frame would otherwise run with these values.
        bar->allBlocksToUpgrade = c.allBlocksToUpgrade;
        bar->destroyedBlocks = c.destroyedBefore;
        DecimalValue money = stats->money;
        size_t minusBefore = ShownMinusTexts().size();

        block->OnZoneEnter(Touch(world().CreateObject("Bottom"), "Boundary"));

        EXPECT_EQ(bar->destroyedBlocks, c.destroyedAfter);
        EXPECT_TRUE(block->Object().PendingDestroy());
        EXPECT_FALSE(Listed(block));
        EXPECT_EQ(stats->money, money);
        EXPECT_EQ(QuestProgress(kDestroyBlock), 0);
        std::vector<ObjectRef> shown = ShownMinusTexts();
        ASSERT_EQ(shown.size() - minusBefore, c.minusShown ? 1u : 0u);
        if (c.minusShown) {
            // The place varies within a range whose upper ends are excluded, so the test checks
            // bounds instead of a point. The scale is checked too, because the text has to keep
            // its size under the new parent.
            Vec3 at = shown.back()->LocalPosition();
            EXPECT_GE(at.x, -250);
            EXPECT_LT(at.x, 250);
            EXPECT_GE(at.y, 140);
            EXPECT_LT(at.y, 167);
            EXPECT_EQ(at.z, 0);
            EXPECT_EQ(shown.back()->LocalScale(), (Vec3{1, 1, 1}));
        }
        bar->destroyedBlocks = 0;  // the level bar's game over would step in otherwise
        bar->allBlocksToUpgrade = 1000;
        Frames(1);
    }
}

// Both blocks are made before the bar is changed, and no frame runs between the two losses, so the
// game over cannot reset the bar in between. The second loss meets -3 and is free, yet its block
// still leaves the list.
TEST_F(BlockTest, TwoLostBlocksFromZeroGoToMinusThreeThenCostNothing) {
    Ref<Block> first = MakeBlock(50);
    Ref<Block> second = MakeBlock(50);
    bar->allBlocksToUpgrade = 30;
    bar->destroyedBlocks = 0;
    first->OnZoneEnter(Touch(world().CreateObject("Bottom"), "Boundary"));
    second->OnZoneEnter(Touch(world().CreateObject("Bottom"), "Boundary"));
    EXPECT_EQ(bar->destroyedBlocks, -3);
    EXPECT_EQ(ShownMinusTexts().size(), 1u);
    EXPECT_TRUE(gm->blocks.empty());
}

// The balancing report's money by source: each kind of hit under its own
// name, and nothing of it counted as adverts and quests.
TEST_F(BlockTest, EachHitIsRecordedAsIncomeOfItsOwnKind) {
    // A copy, so it keeps the starting amounts while the record goes on counting. Other tests in
    // the same run may have added to it already.
    const PlayRecord before = PlayRecord::OfThisRun();
    auto earned = [&before](Income source) {
        return PlayRecord::OfThisRun().EarnedFrom(source) - before.EarnedFrom(source);
    };
    gm->boostTime = 30.f;
    MakeBlock(100)->OnContactBegin(Touch(MakeBall(10), "Ball"));
    gm->boostTime = -1.f;
    MakeBlock(100)->OnPress();
    MakeBlock(100)->OnZoneEnter(Touch(world().CreateObject("Beam"), "Merge"));
    // Twice the damage of 10, plus the boost's four times 10. With 10 for the tap and 2 * 10 for
    // the laser, the total below comes to 90.
    EXPECT_DOUBLE_EQ(earned(Income::BallHits), 20 + 40);
    EXPECT_DOUBLE_EQ(earned(Income::Taps), 10);
    EXPECT_DOUBLE_EQ(earned(Income::LaserHits), 20);
    EXPECT_DOUBLE_EQ(earned(Income::AdvertsAndQuests), 0);
    EXPECT_DOUBLE_EQ(PlayRecord::OfThisRun().moneyEarned - before.moneyEarned, 90);
}

// A game over leaves the field, so one failing wave can show the panel
// again and again; the record counts both.
TEST_F(BlockTest, GameOversCountByPanelAndByTheWaveThatFailed) {
    const PlayRecord before = PlayRecord::OfThisRun();
    ObjectRef firstWave = world().CreateObject("Wave");
    ObjectRef secondWave = world().CreateObject("Wave");
    // One lost block takes the bar from 0 to -3, and the next frame turns that into a game over.
    // The bar values come after MakeBlock so that its frame cannot disturb them. Finding 5
    // destroyed blocks afterwards proves that the game over ran, since the loss alone would leave
    // -3.
    auto lose = [this](ObjectRef wave) {
        Ref<Block> block = MakeBlock(50);
        block->Object().SetParent(wave, true);
        bar->destroyedBlocks = 0;
        bar->allBlocksToUpgrade = 30;
        block->OnZoneEnter(Touch(world().CreateObject("Bottom"), "Boundary"));
        Frames(1);  // the level bar's game over
        EXPECT_EQ(bar->destroyedBlocks, 5);
    };
    lose(firstWave);
    lose(firstWave);
    lose(secondWave);
    lose(firstWave);
    const PlayRecord& after = PlayRecord::OfThisRun();
    EXPECT_EQ(after.gameOvers - before.gameOvers, 4);
    // A failing wave counts when it differs from the one that failed just before. The order first,
    // first, second, first gives four panels, but the repeat in second place adds no wave, which
    // leaves three.
    EXPECT_EQ(after.failingWaves - before.failingWaves, 3) << "first, second, then the first again";
}

TEST_F(BlockTest, OtherZonesDoNothing) {
    Ref<Block> block = MakeBlock(50);
    // A ball's tag counts on contact but not in a zone, so this also keeps the two handlers from
    // sharing their tag checks.
    block->OnZoneEnter(Touch(world().CreateObject("Somewhere"), "Ball"));
    EXPECT_EQ(block->hp, DecimalValue(50));
    EXPECT_FALSE(block->Object().PendingDestroy());
}

// Halves are cut towards zero: 7 becomes 3, 1 becomes 0 and -3 becomes -1, where rounding down
// would give -2. Zero or less destroys the block and takes it off the list, but as this is no hit
// it brings no money, level progress or quest progress.
TEST_F(BlockTest, HalfLifeHalvesAndDestroysAtZeroWithoutCounting) {
    struct Case {
        int64_t hp, hpAfter;
        bool destroyed;
    };
    const std::vector<Case> cases{{7, 3, false}, {1, 0, true}, {-3, -1, true}, {100, 50, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.hp) + " hp");
        Ref<Block> block = MakeBlock(c.hp);
        DecimalValue money = stats->money;
        block->HalfLifeBlock();
        EXPECT_EQ(block->hp, DecimalValue(c.hpAfter));
        EXPECT_EQ(block->hpText->text, std::to_string(c.hpAfter));
        EXPECT_EQ(block->Object().PendingDestroy(), c.destroyed);
        EXPECT_EQ(Listed(block), !c.destroyed);
        EXPECT_EQ(stats->money, money);
        EXPECT_EQ(bar->destroyedBlocks, 0);
        EXPECT_EQ(QuestProgress(kDestroyBlock), 0);
    }
}

// The text colour blends from the fade colour to the start colour by hp / maxHp. Halving 8 leaves
// 4 of 8, so the red and blue parts must lie exactly midway.
TEST_F(BlockTest, HalfLifeFadesTextColourByHitPointsLeft) {
    Ref<Block> block = MakeBlock(8);
    block->HalfLifeBlock();
    EXPECT_EQ(block->sr->pictureName, block->fadeColorSprite);
    Color mid = block->hpText->color;
    EXPECT_FLOAT_EQ(mid.r, (block->startColor.r + block->fadeColor.r) / 2);
    EXPECT_FLOAT_EQ(mid.b, (block->startColor.b + block->fadeColor.b) / 2);
    EXPECT_EQ(block->sp->color.a, 80.f / 255.f);

    // 40 halves to 20, and 20 / 8 is 2.5. Without a limit of 1 the blend would overshoot the start
    // colour.
    block->hp = 40;  // above the set-up hit points: the blend stops at the full colour
    block->HalfLifeBlock();
    EXPECT_EQ(block->hpText->color, block->startColor);
}

// Neither a boss nor a block with coloring switched off may change picture or text colour. The
// boss's hit points still halve, so skipping the looks must not skip the damage.
TEST_F(BlockTest, HalfLifeLeavesBossAndUncolouredBlocksLooks) {
    Ref<Block> boss = MakeBlock(40, BlockType::BossBlock);
    boss->sr->pictureName = "boss_face";
    Ref<Block> plain = MakeBlock(40);
    plain->coloring = false;
    plain->hpText->color = kBlockTint;
    std::string plainPicture(plain->sr->pictureName);
    Color bossText = boss->hpText->color;
    for (const Ref<Block>& block : {boss, plain}) block->HalfLifeBlock();
    EXPECT_EQ(boss->hp, DecimalValue(20));
    EXPECT_EQ(boss->sr->pictureName, "boss_face");
    EXPECT_EQ(boss->hpText->color, bossText);
    EXPECT_EQ(plain->sr->pictureName, plainPicture);
    EXPECT_EQ(plain->hpText->color, kBlockTint);
}

TEST_F(BlockTest, FontSizeFollowsHitPoints) {
    Ref<Block> block = MakeBlock(1);
    // The values sit on both sides of the limits at 10 and 100. A negative value takes the first
    // size although its text has two characters, so the choice goes by value and not by text
    // length.
    const std::vector<std::pair<int64_t, float>> sizes{{9, kFont1}, {10, kFont2}, {99, kFont2},
                                                       {100, kFont3}, {-5, kFont1}};
    for (auto [hp, size] : sizes) {
        block->hp = hp;
        block->SetFontSize();
        EXPECT_FLOAT_EQ(block->hpText->fontSize, size) << hp << " hp";
    }
}

// The ball takes the block from 115 to 95, across the limit of 100. Choosing the size before
// subtracting would leave the third size here.
TEST_F(BlockTest, AHitResizesTheTextToTheLoweredHitPoints) {
    Ref<Block> block = MakeBlock(120);
    EXPECT_FLOAT_EQ(block->hpText->fontSize, kFont3);
    stats->tapDamage = 5;
    block->OnPress();
    EXPECT_EQ(block->hp, DecimalValue(115));
    block->OnContactBegin(Touch(MakeBall(20), "Ball"));
    EXPECT_EQ(block->hp, DecimalValue(95));
    EXPECT_FLOAT_EQ(block->hpText->fontSize, kFont2);
}

// HitByBall makes the first step at once, so scales[0] is already below the base and scales[n] is
// the size after n frames. Only x and y move. The final scale is compared exactly, since a small
// remainder would add up over many hits.
TEST_F(BlockTest, PulseSquashesSpringsAndSettlesOnBaseScale) {
    Ref<Block> block = MakeBlock(100);
    const Vec3 base = block->baseScale;
    std::vector<Vec3> scales;
    block->HitByBall(0.05f);
    scales.push_back(block->Object().LocalScale());
    for (int i = 0; i < 12; ++i) {
        Frames(1);
        scales.push_back(block->Object().LocalScale());
    }
    EXPECT_LT(scales[0].x, base.x);
    EXPECT_FLOAT_EQ(scales[3].x, base.x - 0.05f) << "fully squashed after 1/17 s";
    EXPECT_GT(scales[4].x, base.x) << "springs past the base";
    EXPECT_FLOAT_EQ(scales[4].y, scales[4].x);
    for (const Vec3& scale : scales) EXPECT_EQ(scale.z, base.z);
    EXPECT_EQ(scales.back(), base);
}

// The second hit comes while the block is larger than its base. Landing on the very same first
// step shows that the pulse starts from baseScale and not from the current size, so quick hits
// cannot make a block drift in size.
TEST_F(BlockTest, ASecondHitRestartsThePulseFromTheStart) {
    Ref<Block> block = MakeBlock(100);
    const Vec3 base = block->baseScale;
    block->HitByBall(0.05f);
    const Vec3 firstStep = block->Object().LocalScale();
    Frames(5);  // into the spring-back half
    block->HitByBall(0.05f);
    EXPECT_EQ(block->Object().LocalScale(), firstStep);
    Frames(10);
    EXPECT_EQ(block->Object().LocalScale(), base);
}

}  // namespace
}  // namespace volley

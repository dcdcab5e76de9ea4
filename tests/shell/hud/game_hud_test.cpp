/*
 * Drives the game scene's display the way a player does and checks what the labels, panels and
 * saved values show afterwards. GameHudTest builds the statistics, level bar, manager and shooter
 * first, then hands them to BuildGameHud(), which wires its widgets into their fields. Tests seed
 * the store where needed, call StartScene(), and from there send presses through the shared
 * pointer state with Tap() and run frames for the effects to arrive. Tables of cases run the same
 * body over each upgrade row, panel or screen size. LabelsFit also draws the interface in
 * software, since its checks read how a label was last fitted.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "battlefield/block.h"
#include "battlefield/boss_progression.h"
#include "battlefield/game_manager.h"
#include "engine/game_object.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/line_drawer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_rect.h"
#include "foundations/number_format.h"
#include "foundations/saved_keys.h"
#include "platform/input/pointer_state.h"
#include "platform/link_opener.h"
#include "platform/render/detail/sdl_resources.h"
#include "platform/render/picture_catalog.h"
#include "platform/render/render_device.h"
#include "shell/field/floating_text.h"
#include "shell/label_fit_checks.h"
#include "shell/look/inline_row.h"
#include "shell/scenes/game_scene_parts.h"
#include "shooter/ball.h"
#include "shooter/laser.h"
#include "shooter/player.h"
#include "support/game_fixture.h"
#include "support/standard_pictures.h"

namespace volley::platform {
// Lets a failed check print a size as 540 x 960. It has to stand in the namespace of ScreenSize,
// where googletest finds it by argument-dependent lookup.
inline void PrintTo(const ScreenSize& s, std::ostream* out) { *out << s.width << " x " << s.height; }
}  // namespace volley::platform

namespace volley::shell {
namespace {

using platform::Color;
using platform::ObjectRef;
using platform::PointerState;
using platform::Ref;
using platform::ScreenSize;
using platform::UiText;
using platform::Vec2;

// The game scene's classes as the scene makes them, a few block templates so
// waves can enter, a shooter with a ball template, and the heads-up display
// built over them on a phone screen. Presses go through the pointer at the
// buttons' screen positions, as a finger would make them.
class GameHudTest : public testing::GameTest {
protected:
    // Read by StartScene(), so a test that wants another size must set it before that call.
    ScreenSize screen{540, 960};
    GameContent content;
    Ref<Statistics> stats;
    Ref<LevelBar> bar;
    Ref<GameManager> gm;
    Ref<Player> player;
    ObjectRef canvas;

    // The pointer and its screen are static and outlive the test, so a held finger or a screen
    // size would reach the next one.
    ~GameHudTest() override {
        platform::Pointer::Set({});
        platform::Pointer::SetScreen({});
    }

    // A returning player has "FIRST_LAUNCH" stored, so no tutorial holds the waves.
    void StartScene(bool returning = true) {
        if (returning) store.SetInt(SavedKeys::FIRST_LAUNCH, 1);
        platform::Pointer::SetScreen(screen);
        platform::Pointer::Set({});
        Build([&] {
            stats = Provided(world().CreateObject("Statistics")->AddComponent<Statistics>());
            bar = Provided(world().CreateObject("LevelBar")->AddComponent<LevelBar>());
            auto shop = Provided(world().CreateObject("BoostShop")->AddComponent<BoostShopController>());
            MakeManager();
            MakeShooter();
            canvas = world().CreateObject("Interface");
            canvas->AddComponent<platform::UiCanvas>();
            // Filled by position, so the manager and the shooter must exist by this line; the two
            // {} leave out parts that these tests don't use.
            GameSceneParts parts{world(), content, gm, stats, bar, shop, player, {}, {}, canvas};
            BuildGameHud(parts);
        });
        Frames(1);
    }

    void MakeManager() {
        gm = Provided(world().CreateObject("GameManager")->AddComponent<GameManager>());
        gm->colors = {Color{1, 0, 0, 1}};
        gm->fadeColors = {Color{0.4f, 0, 0, 1}};
        gm->blockColorSprites = {"block_square"};
        gm->blockFadeColorSprites = {"block_square_faded"};
        gm->triangleColorSprites = {"block_triangle"};
        gm->triangleFadeColorSprites = {"block_triangle_faded"};
        gm->blocksToSpawn = {MakeBlockTemplate("Common"), MakeBlockTemplate("Rare")};
        gm->laser = MakeLaserTemplate();
        // Two backgrounds are needed for the cross-fade test, which expects a different picture
        // afterwards.
        gm->bgs = {"background_grid", "background_dots"};
        gm->bg = world().CreateObject("Background");
        gm->bg->AddComponent<platform::SpriteRenderer>();
        gm->androidRateUsLink = "https://example.org/volley";
    }

    void MakeShooter() {
        ObjectRef shooter = world().CreateObject("Shooter");
        shooter->SetWorldPosition({0, -1.8f, 0});
        player = Provided(shooter->AddComponent<Player>());
        player->fireTransform = world().CreateObject("Muzzle", shooter);
        player->trajectories = world().CreateObject("Trajectories", shooter);
        player->trajectories->SetActive(false);
        // Kept under the template root and inactive: it is the pattern for the shots, not a ball
        // in play.
        ObjectRef ball = world().CreateObject("Ball", world().TemplateRoot());
        ball->SetTag("Ball");
        ball->SetActive(false);
        // Without gravity a shot isn't pulled down from its line of flight.
        ball->AddComponent<platform::Rigidbody2D>()->SetGravityScale(0);
        ball->AddComponent<platform::CircleCollider2D>();
        ball->AddComponent<platform::SpriteRenderer>();
        auto behaviour = ball->AddComponent<Ball>();
        behaviour->trail = world().CreateObject("Trail", ball);
        behaviour->trailBooster = world().CreateObject("TrailBooster", ball);
        behaviour->ballSkinSprites = {{"ball", Color::White()}};
        player->ballTemplate = ball;
    }

    // The element of that name under `root` (the whole interface when empty), shown or not.
    ObjectRef Find(const std::string& name, ObjectRef root = {}) {
        if (!root) root = canvas;
        // Passing true includes hidden elements, so a panel can be looked up before it opens. The
        // first match wins, and names such as Buy, Price, Level and Continue occur in several rows
        // or panels; pass the row or panel as root for those.
        for (const auto& rect : root->GetComponentsInChildren<platform::UiRect>(true)) {
            if (rect->Object().Name() == name) return rect->ObjectHandle();
        }
        ADD_FAILURE() << "no element named " << name;
        return {};
    }
    ObjectRef BuyButton(const std::string& row) { return Find("Buy", Find(row)); }

    // A finger down on the element's centre for one frame, up the next.
    void Tap(ObjectRef element) {
        // Presses the place, not the element: whatever lies on top there gets the finger, and a
        // hidden element can be aimed at as well. The pause test uses this to press a control that
        // is covered.
        const Vec2 at = platform::InterfaceScreenBoxOf(*element).Centre();
        platform::Pointer::Set({.held = true, .position = at, .pressedThisFrame = true});
        Frames(1);
        platform::Pointer::Set({.held = false, .position = at, .releasedThisFrame = true});
        Frames(1);
        // Clears releasedThisFrame, which would otherwise stay set for the frames that follow.
        platform::Pointer::Set({.position = at});
    }

    // Also false for an empty handle or a destroyed object, and for an object that is active
    // itself under a hidden parent.
    static bool Shown(ObjectRef object) { return object && object->ActiveInHierarchy(); }

    Ref<Block> ListedBlock(int64_t hp) {
        // Made by hand instead of waiting for a wave, and added to gm->blocks so that the manager
        // has it among its own. The hit points are set before the first frame runs on it.
        ObjectRef piece = platform::Instantiate(gm->blocksToSpawn[0]->ObjectHandle());
        piece->SetWorldPosition({0, 3, 0});
        auto block = piece->GetComponent<Block>();
        block->hp = DecimalValue(hp);
        gm->blocks.push_back(piece);
        Frames(1);
        return block;
    }
};

// The game's classes skip a widget the scene left out without a word, so a
// missing one would only show as a label that never changes.
TEST_F(GameHudTest, EveryWidgetTheGameWritesIsWiredIntoTheDisplay) {
    StartScene();
    // Each handle is turned into a bool beside its name, so a failure names the field and the rest
    // are still checked.
    const std::vector<std::pair<const char*, bool>> wired{
        {"moneyText", bool(stats->moneyText)},
        {"moneySuffixText", bool(stats->moneySuffixText)},
        {"upgradeHolder", bool(stats->upgradeHolder)},
        {"maxBallPrice", bool(stats->maxBallPrice)},
        {"maxBallPieces", bool(stats->maxBallPieces)},
        {"ballDamagePrice", bool(stats->ballDamagePrice)},
        {"ballDamagePieces", bool(stats->ballDamagePieces)},
        {"tapDamagePrice", bool(stats->tapDamagePrice)},
        {"tapDamagePieces", bool(stats->tapDamagePieces)},
        {"ballSpeedPrice", bool(stats->ballSpeedPrice)},
        {"ballSpeedPieces", bool(stats->ballSpeedPieces)},
        {"offlinePrice", bool(stats->offlinePrice)},
        {"offlinePercentText", bool(stats->offlinePercentText)},
        {"fireRatePrice", bool(stats->fireRatePrice)},
        {"fireRatePieces", bool(stats->fireRatePieces)},
        {"offlineIncomeText", bool(stats->offlineIncomeText)},
        {"fillImage", bool(bar->fillImage)},
        {"lv1", bool(bar->lv1)},
        {"upgradeButton", bool(bar->upgradeButton)},
        {"upgradePanel", bool(bar->upgradePanel)},
        {"upgradeEffect", bool(bar->upgradeEffect)},
        {"gameOverPanel", bool(bar->gameOverPanel)},
        {"gameOverEffect", bool(bar->gameOverEffect)},
        {"upgradeBonus", bool(bar->upgradeBonus)},
        {"progress", bool(bar->progress)},
        {"minusText", bool(gm->minusText)},
        {"bossProgress", bool(gm->bossProgress)},
        {"rateUsBtn", bool(gm->rateUsBtn)},
        {"tutorialMsg", bool(gm->tutorialMsg)},
    };
    for (const auto& [field, set] : wired) EXPECT_TRUE(set) << field;

    // Found the way Statistics finds them: the level label under the value
    // label, the buy button's picture above the price label.
    for (const char* row : {"BALLS", "BALL DAMAGE", "TAP DAMAGE", "BALL SPEED", "OFFLINE INCOME", "FIRE RATE"}) {
        ObjectRef value = Find("Value", Find(row));
        // The search starts with the value label itself, so index 0 is Value and index 1 the Level
        // beneath it.
        auto texts = value->GetComponentsInChildren<UiText>(true);
        ASSERT_EQ(texts.size(), 2u) << row;
        EXPECT_EQ(texts[1]->ObjectHandle(), Find("Level", Find(row))) << row;
        EXPECT_EQ(Find("Price", BuyButton(row))->Parent(), BuyButton(row)) << row;
    }
    EXPECT_FALSE(Shown(bar->upgradeButton)) << "the level bar waits while it is shown";
    // LabelsFit reaches this panel by the same two steps up from the text.
    EXPECT_EQ(stats->offlineIncomeText->Object().Parent()->Parent()->Name(), "OfflineIncomePanel");
}

TEST_F(GameHudTest, TheBottomBandButtonOpensTheUpgradePanelAndItsCloseButtonHidesIt) {
    store.SetString(SavedKeys::MONEY, "1000");
    StartScene();
    ObjectRef holder = stats->upgradeHolder;
    ASSERT_TRUE(holder);
    EXPECT_FALSE(Shown(holder));

    // A hidden panel takes no presses: its buy button's place is just field.
    const Vec2 buyPlace = platform::InterfaceScreenBoxOf(*BuyButton("BALL DAMAGE")).Centre();
    platform::Pointer::Set({.held = true, .position = buyPlace, .pressedThisFrame = true});
    Frames(1);
    platform::Pointer::Set({.position = buyPlace, .releasedThisFrame = true});
    Frames(1);
    EXPECT_EQ(stats->damageLevel, 0);

    Tap(Find("OpenUpgrades"));
    EXPECT_TRUE(Shown(holder));
    Tap(Find("Close", holder));
    EXPECT_FALSE(Shown(holder));
    EXPECT_EQ(stats->money, DecimalValue(1000)) << "opening and closing costs nothing";
}

// level is a pointer to a member, so one test body can read a different Statistics counter for
// each row. price is what the step from level 0 costs and nextPrice the label expected once level
// 1 is reached.
struct BuyCase {
    std::string row;
    std::string_view key;
    int64_t price;
    int32_t Statistics::*level;
    std::string nextPrice;
};

void PrintTo(const BuyCase& c, std::ostream* out) { *out << c.row; }

class BuyAtExactPrice : public GameHudTest, public ::testing::WithParamInterface<BuyCase> {};

TEST_P(BuyAtExactPrice, SpendsEverythingRaisesTheTrackAndStoresBoth) {
    const BuyCase& c = GetParam();
    store.SetString(SavedKeys::MONEY, std::to_string(c.price));
    StartScene();
    Tap(Find("OpenUpgrades"));
    Tap(BuyButton(c.row));

    EXPECT_EQ(stats->money, DecimalValue::Zero);
    EXPECT_EQ((*stats).*c.level, 1);
    EXPECT_EQ(StoredInt(c.key), 1);
    EXPECT_EQ(StoredText(SavedKeys::MONEY), "0");
    EXPECT_EQ(Find("Price", BuyButton(c.row))->GetComponent<UiText>()->text, c.nextPrice);
    EXPECT_EQ(Find("Level", Find(c.row))->GetComponent<UiText>()->text, "1 lv");
    EXPECT_EQ(stats->moneyText->text, "0");

    // Nothing left to spend: a second press changes nothing.
    Tap(BuyButton(c.row));
    EXPECT_EQ((*stats).*c.level, 1);
}

// The labels turn to short form for larger prices: BALL DAMAGE goes from 150 to 1200, shown as
// 1.20K, while BALLS goes from 30 to 240, shown in full.
INSTANTIATE_TEST_SUITE_P(
    EveryRow, BuyAtExactPrice,
    ::testing::Values(BuyCase{"BALLS", SavedKeys::MAX_BALL_NUM, 30, &Statistics::maxBallNumLevel, "240"},
                      BuyCase{"BALL DAMAGE", SavedKeys::BALL_DAMAGE, 150, &Statistics::damageLevel, "1.20K"},
                      BuyCase{"TAP DAMAGE", SavedKeys::TAP_DAMAGE, 50, &Statistics::tapDamageLevel, "225"},
                      BuyCase{"BALL SPEED", SavedKeys::BALL_SPEED, 500, &Statistics::ballSpeedLevel, "8.00K"},
                      BuyCase{"OFFLINE INCOME", SavedKeys::OFFLINE, 750, &Statistics::offlineLevel, "48.0K"},
                      BuyCase{"FIRE RATE", SavedKeys::FIRE_RATE, 50, &Statistics::fireRateLevel, "800"}),
    [](const auto& caseInfo) {
        // googletest takes only letters, digits and underscores in a case name, so BALL DAMAGE
        // becomes BALLDAMAGE.
        std::string name = caseInfo.param.row;
        std::erase(name, ' ');
        return name;
    });

struct ColourCase {
    std::string row;
    int64_t price;
    Color atEquality;
};

void PrintTo(const ColourCase& c, std::ostream* out) { *out << c.row; }

class ButtonColours : public GameHudTest, public ::testing::WithParamInterface<ColourCase> {};

// Ball damage counts a price equal to the total as affordable; the other five do not.
TEST_P(ButtonColours, FollowTheMoneyEveryHalfSecondWhileThePanelIsOpen) {
    const ColourCase& c = GetParam();
    store.SetString(SavedKeys::MONEY, std::to_string(c.price));
    StartScene();
    Tap(Find("OpenUpgrades"));
    // The colours are refreshed every half second, so each change of money needs that long before
    // it is looked at.
    RunSeconds(0.5);
    auto background = BuyButton(c.row)->GetComponent<platform::UiImage>();
    EXPECT_EQ(background->color, c.atEquality);

    // For BALL DAMAGE the money runs 150, then 151, then 149: equal, one above, one below. Only
    // the first differs between rows.
    stats->AddMoney(DecimalValue(1));
    RunSeconds(0.5);
    EXPECT_EQ(background->color, Color::Orange()) << "one more coin buys it";
    stats->AddMoney(DecimalValue(-2));
    RunSeconds(0.5);
    EXPECT_EQ(background->color, Color::Gray()) << "one coin short";
}

INSTANTIATE_TEST_SUITE_P(EveryRow, ButtonColours,
                         ::testing::Values(ColourCase{"BALLS", 30, Color::Gray()},
                                           ColourCase{"BALL DAMAGE", 150, Color::Orange()},
                                           ColourCase{"TAP DAMAGE", 50, Color::Gray()},
                                           ColourCase{"BALL SPEED", 500, Color::Gray()},
                                           ColourCase{"OFFLINE INCOME", 750, Color::Gray()},
                                           ColourCase{"FIRE RATE", 50, Color::Gray()}),
                         [](const auto& caseInfo) {
                             std::string name = caseInfo.param.row;
                             std::erase(name, ' ');
                             return name;
                         });

TEST_F(GameHudTest, ClosingTheTutorialLetsTheFirstWaveInAndTheHelpControlBringsItBack) {
    StartScene(/*returning=*/false);
    ObjectRef tutorial = gm->tutorialMsg;
    EXPECT_TRUE(Shown(tutorial));
    // Long enough for a wave to come if nothing held it, as a few frames are enough once the
    // tutorial is closed.
    Frames(30);
    EXPECT_EQ(gm->waveNum, 0) << "the first wave waits for the tutorial";

    Tap(Find("Continue", tutorial));
    EXPECT_FALSE(Shown(tutorial));
    Frames(1);
    EXPECT_EQ(gm->waveNum, 1);
    EXPECT_FALSE(gm->blocks.empty());

    Tap(Find("Help"));
    EXPECT_TRUE(Shown(tutorial));
    Tap(Find("Continue", tutorial));
    EXPECT_FALSE(Shown(tutorial));
}

TEST_F(GameHudTest, PauseStopsFiringAndBlockPressesUntilThePauseScreenPlaysOn) {
    StartScene();
    Ref<Block> block = ListedBlock(50);
    ObjectRef pause = Find("Pause");
    auto icon = Find("Icon", pause)->GetComponent<platform::UiImage>();
    ObjectRef pauseScreen = Find("PausePanel");
    ObjectRef resume = Find("Resume", pauseScreen);
    EXPECT_FALSE(Shown(pauseScreen));

    Tap(pause);
    EXPECT_TRUE(gm->isPaused);
    EXPECT_EQ(icon->pictureName, "icon_play");
    EXPECT_TRUE(Shown(pauseScreen));
    // Well over the 0.6 seconds that bring a shot after the resume below, so a count of 0 means
    // firing has stopped.
    RunSeconds(1.5);
    EXPECT_EQ(player->ballsInGame, 0) << "no shot while paused";
    // Called on the block directly, past the pause screen that would catch a finger, so it is the
    // pause itself that must refuse the press.
    block->OnPress();
    EXPECT_EQ(block->hp, DecimalValue(50)) << "presses on blocks are ignored";

    Tap(resume);
    EXPECT_FALSE(gm->isPaused);
    EXPECT_EQ(icon->pictureName, "icon_pause");
    EXPECT_FALSE(Shown(pauseScreen));
    RunSeconds(0.6);
    EXPECT_GE(player->ballsInGame, 1) << "fires again";
    block->OnPress();
    EXPECT_EQ(block->hp, DecimalValue(49));

    Tap(pause);
    EXPECT_TRUE(gm->isPaused) << "the corner control pauses again after a resume";
    // The screen opened by the tap before now lies over the control, so this press must not reach
    // it and end the pause.
    Tap(pause);
    EXPECT_TRUE(gm->isPaused) << "the pause screen covers the corner control: only resume plays on";
    Tap(resume);
    EXPECT_FALSE(gm->isPaused);
}

TEST_F(GameHudTest, CornerControlsRateTheGameAndGoBackToTheMenu) {
    // Declared before the launcher whose callback writes to it, so it is still there when the
    // launcher goes.
    std::vector<std::string> opened;
    platform::ScopedLinkLauncher launcher([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    engine.Scenes().Register("Menu", [](platform::World&) {});
    StartScene();
    EXPECT_TRUE(Shown(gm->rateUsBtn));

    Tap(Find("RateUs"));
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/volley"});
    EXPECT_EQ(StoredInt(SavedKeys::IS_GAME_RATED), 1);

    Tap(Find("Menu"));
    EXPECT_EQ(engine.Scenes().ActiveScene(), "Menu");
}

// The two pointers to members let one test body serve both panels of LevelBar.
struct PanelCase {
    std::string name;
    int32_t destroyedBlocks;  // set to trigger the panel
    ObjectRef LevelBar::*panel;
    ObjectRef LevelBar::*effect;
};

void PrintTo(const PanelCase& c, std::ostream* out) { *out << c.name; }

class PanelThatFreezes : public GameHudTest, public ::testing::WithParamInterface<PanelCase> {};

TEST_P(PanelThatFreezes, ItsButtonHidesItAndLetsTimeRunAgain) {
    const PanelCase& c = GetParam();
    StartScene();
    // 110 is the whole goal of level 1 and raises the level; -1 is below zero and ends the game.
    bar->destroyedBlocks = c.destroyedBlocks;
    Frames(1);
    ObjectRef panel = (*bar).*c.panel;
    ObjectRef effect = (*bar).*c.effect;
    ASSERT_TRUE(Shown(panel));
    EXPECT_TRUE(Shown(effect));
    EXPECT_EQ(platform::Time::TimeScale(), 0);

    // Frames keep running with the time scale at 0, and the button must still answer then, or the
    // player could not close the panel.
    Frames(30);
    EXPECT_EQ(platform::Time::TimeScale(), 0) << "frozen until the player closes it";
    Tap(Find("Continue", panel));
    EXPECT_FALSE(Shown(panel));
    EXPECT_FALSE(Shown(effect));
    EXPECT_EQ(platform::Time::TimeScale(), 1);
}

INSTANTIATE_TEST_SUITE_P(LevelBarPanels, PanelThatFreezes,
                         ::testing::Values(PanelCase{"LevelUp", 110, &LevelBar::upgradePanel, &LevelBar::upgradeEffect},
                                           PanelCase{"GameOver", -1, &LevelBar::gameOverPanel,
                                                     &LevelBar::gameOverEffect}),
                         [](const auto& caseInfo) { return caseInfo.param.name; });

TEST_F(GameHudTest, CollectingTheLevelUpBonusCrossFadesToAnotherBackground) {
    StartScene();
    auto background = gm->bg->GetComponent<platform::SpriteRenderer>();
    // Copied into a string of its own, since pictureName changes while before must not.
    const std::string before(background->pictureName);
    bar->destroyedBlocks = 110;
    Frames(1);
    Tap(Find("Continue", bar->upgradePanel));
    // The old picture has to fade before the new one takes its place. 30 frames in, the alpha has
    // dropped but the picture is the same; 150 frames in, the new one is fully visible.
    Frames(30);
    EXPECT_LT(background->color.a, 1.f) << "fading out";
    EXPECT_EQ(background->pictureName, before);
    Frames(120);
    EXPECT_NE(background->pictureName, before);
    EXPECT_FLOAT_EQ(background->color.a, 1.f) << "faded back in";
}

TEST_F(GameHudTest, LevelUpShowsTheBonusInShortForm) {
    StartScene();
    bar->destroyedBlocks = 110;
    Frames(1);
    EXPECT_EQ(bar->upgradeBonus->text, "3.40K");
    EXPECT_TRUE(Shown(bar->upgradeBonus->ObjectHandle()));
}

TEST_F(GameHudTest, ALostBlockShowsItsCostRisingAndTheNoteGoesAfterASecond) {
    StartScene();
    Ref<Block> block = ListedBlock(50);
    // Leaves room for the loss: 50 less 11 is 39. Starting from 0 the count would fall below zero,
    // which opens the game over panel.
    bar->destroyedBlocks = 50;
    EXPECT_FALSE(gm->minusText->ActiveSelf()) << "the template stays hidden";
    ObjectRef layer = gm->minusText->Parent();

    platform::Contact boundary;
    boundary.otherTag = "Boundary";
    block->OnZoneEnter(boundary);
    Frames(1);
    std::vector<ObjectRef> notes;
    // A note appears beside its template in the same layer, so the template is left out and
    // exactly one active child must remain.
    for (const ObjectRef& child : layer->Children()) {
        if (child != gm->minusText && child->ActiveSelf()) notes.push_back(child);
    }
    ASSERT_EQ(notes.size(), 1u);
    ObjectRef note = notes[0];
    EXPECT_EQ(note->GetComponent<UiText>()->text, "-11") << "a tenth of the 110 blocks of level 1";
    const float startY = note->LocalPosition().y;
    EXPECT_GE(startY, 140);
    Frames(20);
    EXPECT_GT(note->LocalPosition().y, startY + 20);
    EXPECT_EQ(note->GetComponent<UiText>()->color.a, 1.f) << "readable at first";
    // After these the note has run for 49 frames: it was still opaque at 21 and must have faded
    // clearly by now.
    Frames(28);
    EXPECT_LT(note->GetComponent<UiText>()->color.a, 0.7f) << "fading by the end";
    RunSeconds(0.3);
    // A handle to a destroyed object reads as false, which is how the test sees that the note is
    // gone.
    EXPECT_FALSE(note) << "gone after its second";
    EXPECT_TRUE(gm->minusText) << "the template stays";
}

TEST_F(GameHudTest, BossBarAppearsOnlyWhileABossWaveIsOn) {
    StartScene();
    ObjectRef boss = gm->bossProgress;
    ASSERT_TRUE(boss);
    EXPECT_FALSE(Shown(boss));
    EXPECT_TRUE(boss->GetComponent<BossProgression>()->fillImage);
    // Shown, it lies in the top band under the level bar: over no block and no boost timer.
    boss->SetActive(true);
    const platform::UiBox bossBox = platform::InterfaceScreenBoxOf(*boss);
    const platform::UiBox band = platform::InterfaceScreenBoxOf(*Find("TopBand"));
    const platform::UiBox levelBar = platform::InterfaceScreenBoxOf(*Find("LevelBar"));
    EXPECT_GE(bossBox.min.x, band.min.x);
    EXPECT_LE(bossBox.max.x, band.max.x);
    // Screen boxes count from the bottom.
    EXPECT_GE(bossBox.min.y, band.min.y);
    // With y counted upwards, the top of the boss bar must not pass the bottom edge of the level
    // bar.
    EXPECT_LE(bossBox.max.y, levelBar.min.y);
}

// Every label of the display, filled by the game's classes, at two phone shapes.
class LabelsFit : public GameHudTest, public ::testing::WithParamInterface<ScreenSize> {
protected:
    // Runs after the fixture is built and before the test body, so StartScene() already sees the
    // size under test.
    void SetUp() override { screen = GetParam(); }

    // Draws the interface in software, as a screenshot does.
    void Draw() {
        // The device draws onto this surface, so the surface is declared first and outlives it.
        platform::SurfacePtr target = platform::MakeRgbaSurface(screen.width, screen.height);
        platform::RenderDevice device = platform::RenderDevice::ForSurface(target.get());
        canvas->GetComponent<platform::UiCanvas>()->Draw(device, &platform::testing::StandardPictures());
    }
};

TEST_P(LabelsFit, EveryLabelShowsItsTextInsideItsBox) {
    store.SetString(SavedKeys::MONEY, "1234567");
    StartScene();
    Tap(Find("OpenUpgrades"));
    // The panels are opened by hand below, without the events that fill these two labels, so they
    // get sample texts.
    bar->upgradeBonus->text = "3.40K";
    stats->offlineIncomeText->text = "12.5K";
    ObjectRef offlinePanel = stats->offlineIncomeText->Object().Parent()->Parent();
    // GetComponentsInChildren is called without true below and so skips hidden labels; the panels
    // are shown to have theirs checked.
    for (ObjectRef panel : {bar->upgradePanel, bar->gameOverPanel, gm->tutorialMsg, offlinePanel}) {
        panel->SetActive(true);
    }
    Draw();

    EXPECT_EQ(stats->moneyText->text, "1.234.567");
    EXPECT_EQ(stats->moneySuffixText->text, "1.23M");
    EXPECT_EQ(bar->lv1->text, "LEVEL  1");
    EXPECT_EQ(bar->progress->text, "0 / 110");
    const std::vector<std::pair<Ref<UiText>, std::string>> prices{
        {stats->maxBallPrice, "30"},   {stats->ballDamagePrice, "150"}, {stats->tapDamagePrice, "50"},
        {stats->ballSpeedPrice, "500"}, {stats->offlinePrice, "750"},    {stats->fireRatePrice, "50"}};
    for (const auto& [label, text] : prices) EXPECT_EQ(label->text, text);
    EXPECT_EQ(stats->ballSpeedPieces->text, "6.5 m/s");
    for (const char* row : {"BALLS", "BALL DAMAGE", "TAP DAMAGE", "BALL SPEED", "OFFLINE INCOME", "FIRE RATE"}) {
        EXPECT_EQ(Find("Level", Find(row))->GetComponent<UiText>()->text, "0 lv") << row;
    }

    // Readable on a small phone: no label shrinks below about 14 px at 540 across.
    const int checked = fit_checks::ExpectLabelsFitAndLegible(canvas->GetComponentsInChildren<UiText>(), screen.width);
    // Keeps the check from passing on an empty or nearly empty list.
    EXPECT_GT(checked, 40);
}

// From nothing to the largest amount the decimal type holds, the full money
// label stays at least 60 % of its size and inside its box: an amount too long
// for that is drawn cut at a group mark, ending in an ellipsis, while the label
// keeps the whole number and the pill beside it carries the value.
TEST_P(LabelsFit, TheFullMoneyStaysLegibleAtEveryAmount) {
    store.SetString(SavedKeys::MONEY, "0");
    StartScene();
    const Ref<UiText>& full = stats->moneyText;
    // Font sizes are in units of a screen 1080 wide, so at 540 a size of 60 is drawn at 30 pixels.
    const int normal = static_cast<int>(std::lround(full->fontSize * static_cast<float>(screen.width) / 1080.f));
    int cut = 0;
    for (const char* amount : {"0", "999", "1000", "123456", "1234567", "98765432", "1234567890123",
                               "79228162514264337593543950335"}) {
        stats->money = DecimalValue::Parse(amount);
        // The amount was set directly; adding zero leaves it as it is and makes Statistics write
        // its labels again.
        stats->AddMoney(DecimalValue::Zero);
        Draw();
        SCOPED_TRACE(amount);
        EXPECT_EQ(full->text, GroupedMoneyText(stats->money));
        EXPECT_EQ(stats->moneySuffixText->text, GetSuffix(stats->money));
        const platform::TextFit& fit = full->LastFit();
        ASSERT_EQ(fit.lines.size(), 1u);
        // In whole pixels: 60 percent of 31 is 18.6 and counts as 18.
        EXPECT_GE(fit.pixelSize, normal * 6 / 10);
        EXPECT_LE(fit.size.x, platform::InterfaceScreenBoxOf(full->Object()).Width() + 1);
        const std::string& shown = fit.lines.front();
        if (shown == full->text) continue;
        ++cut;
        const std::string_view ellipsis = "\xE2\x80\xA6";
        ASSERT_TRUE(shown.ends_with(ellipsis)) << shown;
        // The ellipsis takes three bytes in UTF-8, so its byte length is taken off, not one
        // character.
        const std::string kept = shown.substr(0, shown.size() - ellipsis.size());
        // The added dot makes sure whole groups are kept: from 1.234.567 the part 1.234 passes,
        // while 1.23 fails because the label doesn't begin with "1.23.".
        EXPECT_TRUE(full->text.starts_with(kept + ".")) << "cut before a group mark: " << shown;
        EXPECT_TRUE(Shown(stats->moneySuffixText->ObjectHandle()));
    }
    EXPECT_GT(cut, 0) << "the largest amount does not fit whole";
}

// The coin, the full amount and its short form stay one centred group.
TEST_P(LabelsFit, TheShortFormFollowsThePrintedMoney) {
    store.SetString(SavedKeys::MONEY, "7");
    StartScene();
    auto box = [](const Ref<UiText>& label) { return platform::InterfaceScreenBoxOf(label->Object()); };
    auto gapAfterText = [&] {
        // Order matters: drawing measures the text, and the frame after it lets the row move the
        // pill by that measure.
        Draw();
        Frames(1);
        // The distance from the printed end of the text, not from the end of its box, which may be
        // wider.
        return box(stats->moneySuffixText).min.x - (box(stats->moneyText).min.x + stats->moneyText->LastFit().size.x);
    };
    const float pixelsPerUnit = static_cast<float>(screen.width) / 1080.f;
    const float shortGap = gapAfterText();
    const float shortPill = box(stats->moneySuffixText).min.x;
    // 7 and 1234560 make 1234567, nine characters with the group marks instead of one.
    stats->AddMoney(DecimalValue(1234560));
    const float longGap = gapAfterText();
    // Allows two interface units plus one pixel for rounding: 2 pixels at 540 across, 3 at 1080.
    EXPECT_NEAR(shortGap, longGap, 2 * pixelsPerUnit + 1) << "the pill keeps its distance from the text";
    // The group stays centred, so the pill moves out by half of what the text grew.
    EXPECT_GT(box(stats->moneySuffixText).min.x, shortPill + 60 * pixelsPerUnit) << "and moves out with it";
    Ref<InlineRow> row = stats->moneyText->Object().Parent()->GetComponent<InlineRow>();
    const float middle =
        (platform::InterfaceScreenBoxOf(*row->before).min.x + platform::InterfaceScreenBoxOf(*row->after).max.x) * 0.5f;
    EXPECT_NEAR(middle, static_cast<float>(screen.width) * 0.5f, 2) << "centred between the corner controls";
}

// The second phone is taller for its width, about 2.17 to 1 against 1.78 to 1, so the layout is
// tried at two proportions as well as two sizes.
INSTANTIATE_TEST_SUITE_P(Phones, LabelsFit, ::testing::Values(ScreenSize{540, 960}, ScreenSize{1080, 2340}),
                         [](const auto& caseInfo) {
                             return std::to_string(caseInfo.param.width) + "x" + std::to_string(caseInfo.param.height);
                         });

}  // namespace
}  // namespace volley::shell

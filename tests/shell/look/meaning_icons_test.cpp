/*
 * Checks that a picture stands for one meaning wherever it is shown, by matching the picture names
 * on images against the table icons::kIcons. The first two tests need no scene: they check the
 * table itself and the mappings from boosts and rewards to meanings. The others open a scene, run
 * some frames, gather the set of meanings found on its images and compare that with the expected
 * set as text, so that a failure prints names. The component searches take in hidden objects, so a
 * panel's icons can be checked without opening it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "platform/asset_folder.h"
#include "rewards/boost_shop_controller.h"
#include "services/house_fixture.h"
#include "shell/content/game_content.h"
#include "shell/hud/boost_timer_label.h"
#include "shell/look/meaning_icons.h"
#include "shell/menu_scene_fixture.h"
#include "shell/panels/advert_card.h"
#include "support/case_names.h"
#include "support/standard_pictures.h"

// One picture for each thing the game names, and that picture wherever the
// thing is shown: a player learns an icon once.
namespace volley::shell::testing {
namespace {

using icons::Meaning;
using platform::ObjectRef;
using Meanings = std::set<Meaning>;

std::string NameOf(Meaning meaning) { return std::string(icons::Of(meaning).name); }

// Equal sets give equal text because a set is walked in sorted order. An empty set gives "{}" and
// a single meaning gives its name in braces, the form the quest row test builds by hand.
std::string Describe(const Meanings& meanings) {
    std::string text;
    for (Meaning meaning : meanings) text += (text.empty() ? "" : ", ") + NameOf(meaning);
    return "{" + text + "}";
}

// The meanings whose pictures are drawn at or under `object`, hidden parts included.
Meanings MeaningsUnder(const ObjectRef& object) {
    // A set, so an icon drawn twice under the object counts once. An image whose picture is not in
    // the table adds nothing, which lets backgrounds and frames sit beside the icons.
    Meanings found;
    for (const auto& image : object->GetComponentsInChildren<platform::UiImage>(true))
        for (const icons::Icon& icon : icons::kIcons)
            if (image->pictureName == icon.picture) found.insert(icon.meaning);
    return found;
}

TEST(MeaningIcons, EachMeaningHasAPictureOfItsOwn) {
    const platform::PictureLibrary& pictures = platform::testing::StandardPictures();
    std::map<std::string_view, Meaning> byPicture;
    std::map<std::vector<float>, Meaning> byPixels;
    for (const icons::Icon& icon : icons::kIcons) {
        // Compares addresses, not contents: the lookup must return this very entry. If two entries
        // had the same meaning, one of them would fail here.
        EXPECT_EQ(&icons::Of(icon.meaning), &icon) << icon.name;
        // emplace leaves an existing entry alone, so on a clash the map still holds the first
        // owner of the picture and the message can name it.
        EXPECT_TRUE(byPicture.emplace(icon.picture, icon.meaning).second)
            << icon.name << " shares " << icon.picture << " with " << NameOf(byPicture[icon.picture]);
        const platform::Picture* picture = pictures.Find(icon.picture);
        // Must stop the test here, since the picture is dereferenced just below.
        ASSERT_NE(picture, nullptr) << icon.name << ": " << icon.picture << " is not painted";
        // Two names painted alike would still be one picture to the eye.
        std::vector<float> alpha;
        // Samples every fourth pixel each way, so a 64 by 64 picture gives 16 x 16 = 256 values.
        // Only alpha is kept: two icons with the same outline in different colours count as alike.
        for (int y = 0; y < picture->Height(); y += 4)
            for (int x = 0; x < picture->Width(); x += 4) alpha.push_back(picture->PixelAt(x, y).a);
        EXPECT_TRUE(byPixels.emplace(alpha, icon.meaning).second)
            << icon.name << " looks like " << NameOf(byPixels[alpha]);
    }
}

// Comparing whole sets catches both a wrong meaning and a shared one, since two kinds with one
// meaning would leave the set an entry short. The kinds are listed by hand, so a new one is
// covered only when added here.
TEST(MeaningIcons, EveryBoostAndRewardHasItsOwnMeaning) {
    Meanings boosts;
    for (BoostKind boost : {BoostKind::PentaEarnings, BoostKind::TapBooster, BoostKind::HalfLifeBlocks,
                            BoostKind::DestroyAllBlocks})
        boosts.insert(icons::OfBoost(boost));
    EXPECT_EQ(boosts, (Meanings{Meaning::PentaEarnings, Meaning::TapBoost, Meaning::HalfLife, Meaning::DestroyAll}));
    Meanings rewards;
    for (Level::RewardKind reward :
         {Level::RewardKind::money, Level::RewardKind::pentaEarnings, Level::RewardKind::profileIcon})
        rewards.insert(icons::OfReward(reward));
    EXPECT_EQ(rewards, (Meanings{Meaning::Money, Meaning::PentaEarnings, Meaning::ProfileIcon}));
}

// Where something is shown, found as a button by id (and `up` parents above
// it, for the row a button sits on) or as an object by name, and the
// meanings whose icons it must show: those and no others.
struct Place {
    const char* what;
    const char* scene;
    // Null when the place is found by object name instead; each case sets one of the two.
    const char* button;
    // Counts only for a button: 0 is the button itself, 1 its parent.
    int up;
    const char* object;
    Meanings meanings;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Place.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const Place& c, std::ostream* out) { *out << c.what; }

class ShownIcons : public MenuSceneTest, public ::testing::WithParamInterface<Place> {
protected:
    // An object name takes precedence over a button id. Otherwise the first button with the id is
    // used, and the climb stops early with an empty reference if it runs out of parents.
    ObjectRef Locate(const Place& place) {
        if (place.object != nullptr) return Find(place.object);
        for (const auto& button : engine.GetWorld().FindAll<platform::UiButton>(true)) {
            if (button->id != place.button) continue;
            ObjectRef found = button->ObjectHandle();
            for (int i = 0; i < place.up && found; ++i) found = found->Parent();
            return found;
        }
        // No button has the id; the caller's assertion turns this into a failure.
        return {};
    }
};

TEST_P(ShownIcons, AreTheSharedPictures) {
    const Place& place = GetParam();
    // Made a std::string so that the text is compared and not the pointers.
    const bool menu = std::string(place.scene) == "Menu";
    Open(place.scene);
    // The menu has to run until its splash has gone; the game scene gets two frames.
    Frames(menu ? kPastSplash : 2);
    ObjectRef object = Locate(place);
    ASSERT_TRUE(object) << (place.button != nullptr ? place.button : place.object);
    // The sets must match exactly, so a stray icon fails just as a missing one does.
    EXPECT_EQ(Describe(MeaningsUnder(object)), Describe(place.meanings));
}

// Upgrade and shop cases climb one parent because the icon belongs to the row around the button.
// ShopDestroyAll, for instance, goes from "boosts.destroyall.get" to its parent and must find both
// DestroyAll and Money there, no more and no less.
INSTANTIATE_TEST_SUITE_P(
    Screens, ShownIcons,
    ::testing::Values(
        Place{"HudRateUs", "Game", "hud.rate", 0, nullptr, {Meaning::RateUs}},
        Place{"HudQuests", "Game", "hud.quests", 0, nullptr, {Meaning::Quests}},
        Place{"HudBoosts", "Game", "hud.boosts", 0, nullptr, {Meaning::Boosts}},
        Place{"HudBallShop", "Game", "hud.balls", 0, nullptr, {Meaning::BallShop}},
        Place{"FieldDestroyAll", "Game", "field.destroyall", 0, nullptr, {Meaning::DestroyAll}},
        Place{"FieldHalfLife", "Game", "field.halflife", 0, nullptr, {Meaning::HalfLife}},
        Place{"UpgradeBalls", "Game", "upgrades.maxBallNum", 1, nullptr, {Meaning::BallCount}},
        Place{"UpgradeBallDamage", "Game", "upgrades.ballDamage", 1, nullptr, {Meaning::BallDamage}},
        Place{"UpgradeTapDamage", "Game", "upgrades.tapDamage", 1, nullptr, {Meaning::TapDamage}},
        Place{"UpgradeBallSpeed", "Game", "upgrades.ballSpeed", 1, nullptr, {Meaning::BallSpeed}},
        Place{"UpgradeOffline", "Game", "upgrades.offline", 1, nullptr, {Meaning::OfflineIncome}},
        Place{"UpgradeFireRate", "Game", "upgrades.fireRate", 1, nullptr, {Meaning::FireRate}},
        Place{"ShopPenta", "Game", "boosts.penta.get", 1, nullptr, {Meaning::PentaEarnings}},
        Place{"ShopTapBoost", "Game", "boosts.tap.get", 1, nullptr, {Meaning::TapBoost}},
        Place{"ShopHalfLife", "Game", "boosts.halflife.get", 1, nullptr, {Meaning::HalfLife}},
        Place{"ShopDestroyAll", "Game", "boosts.destroyall.get", 1, nullptr, {Meaning::DestroyAll, Meaning::Money}},
        Place{"ShopMoneyPack", "Game", "boosts.moneypack.get", 1, nullptr, {Meaning::Money}},
        Place{"LevelUp", "Game", nullptr, 0, "LevelUpPanel", {Meaning::LevelUp, Meaning::Money}},
        Place{"GameTutorialTapStep", "Game", nullptr, 0, "TutorialMessage", {Meaning::TapDamage}},
        Place{"QuestDone", "Game", nullptr, 0, "Collected", {Meaning::Done}},
        Place{"MenuBoosts", "Menu", "menu.boosts", 0, nullptr, {Meaning::Boosts}},
        Place{"MenuQuests", "Menu", "menu.quests", 0, nullptr, {Meaning::Quests}},
        Place{"MenuBallShop", "Menu", "menu.balls", 0, nullptr, {Meaning::BallShop}},
        Place{"MenuUpgradeTapDamage", "Menu", "upgrades.tapDamage", 1, nullptr, {Meaning::TapDamage}},
        Place{"MenuShopTapBoost", "Menu", "boosts.tap.get", 1, nullptr, {Meaning::TapBoost}},
        Place{"TutorialUpgradesPage",
              "Menu",
              nullptr,
              0,
              "Page 2",
              {Meaning::BallCount, Meaning::BallDamage, Meaning::FireRate}},
        Place{"TutorialBoostsPage",
              "Menu",
              nullptr,
              0,
              "Page 3",
              {Meaning::PentaEarnings, Meaning::TapBoost, Meaning::HalfLife, Meaning::DestroyAll}}),
    case_names::ByWhat());

// Each quest row shows the icon of what it pays, rows in the content's order.
TEST_F(MenuSceneTest, QuestRowsShowTheirRewardsIcons) {
    Open("Game");
    Frames(2);
    const GameContent content = LoadGameContent(platform::AssetFolder() / "content" / "game.json");
    std::vector<std::string> expected, shown;
    for (const QuestContent& quest : content.quests) expected.push_back(NameOf(icons::OfReward(quest.reward.kind)));
    for (const auto& image : engine.GetWorld().FindAll<platform::UiImage>(true))
        if (image->Object().Name() == "RewardIcon") shown.push_back(Describe(MeaningsUnder(image->ObjectHandle())));
    // The loop below indexes both lists by the same number, so unequal lengths must end the test
    // first.
    ASSERT_EQ(shown.size(), expected.size());
    // Rows are compared by position, so the order in which the search returns the images matters.
    // A quest paying money expects the Money icon's name in braces; an image with a picture
    // outside the table would show "{}".
    for (size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(shown[i], "{" + expected[i] + "}") << "quest row " << i;
}

using AdvertIcons = services::testing::HouseAdverts;

// The two boost timers over the field.
TEST_F(MenuSceneTest, BoostTimersShowTheirBoostsIcons) {
    Open("Game");
    Frames(2);
    std::map<BoostTimerLabel::Timer, Meanings> shown;
    for (const auto& timer : engine.GetWorld().FindAll<BoostTimerLabel>(true))
        shown[timer->timer] = MeaningsUnder(timer->ObjectHandle());
    // A timer that was not found gets an empty set from operator[], so it fails as "{}" against
    // the expected name.
    EXPECT_EQ(Describe(shown[BoostTimerLabel::Timer::PentaEarnings]), Describe({Meaning::PentaEarnings}));
    EXPECT_EQ(Describe(shown[BoostTimerLabel::Timer::TapBooster]), Describe({Meaning::TapBoost}));
}

// The house advert promotes each boost under the boost's own icon.
TEST_F(AdvertIcons, PromoteEachBoostUnderItsIcon) {
    OpenWith(true, false);
    // The order matters: the first tap opens the boosts, where the second presses the button that
    // starts the advert.
    Tap("hud.boosts");
    Tap("boosts.penta.get");
    std::vector<platform::Ref<AdvertCard>> cards = engine.GetWorld().FindAll<AdvertCard>(true);
    // Exactly one card must exist before cards[0] is used here and in the loop.
    ASSERT_EQ(cards.size(), 1u);
    ASSERT_TRUE(cards[0]->Playing());
    Meanings promoted;
    // The card has a single page icon whose picture changes as the advert plays, so it is read
    // after each frame and the meanings add up. The final set must hold all four boosts and no
    // other meaning from the table.
    for (int frame = 0; frame < services::testing::kAdvertFrames; ++frame) {
        Frames(1);
        for (const icons::Icon& icon : icons::kIcons)
            if (cards[0]->pageIcon->pictureName == icon.picture) promoted.insert(icon.meaning);
    }
    EXPECT_EQ(Describe(promoted),
              Describe({Meaning::PentaEarnings, Meaning::TapBoost, Meaning::HalfLife, Meaning::DestroyAll}));
}

}  // namespace
}  // namespace volley::shell::testing

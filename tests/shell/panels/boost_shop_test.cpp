/*
 * Drives the boost shop through a running scene and checks money, boost counts, panels, buttons
 * and clock holds afterwards. OpenGame writes a SavedGame into the store before the scene opens,
 * so the scene starts from those values, and an optional script supplies clicks by frame number.
 * Other tests call the controller directly or change the live GameManager and Statistics objects
 * between frames. Results are read from Dump, from the live objects and from the store, since
 * several cases need the running total and the save to agree. Prices, purchases, rewards and badge
 * texts are tables of worked cases.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battlefield/game_manager.h"
#include "economy/statistics.h"
#include "engine/game_api.h"
#include "engine/game_object.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_text.h"
#include "foundations/clock_holders.h"
#include "foundations/saved_keys.h"
#include "rewards/boost_shop_controller.h"
#include "rewards/level.h"
#include "shell/game_scene_fixture.h"
#include "shell/hud/boost_timer_label.h"
#include "shell/panels/boost_shop_panel.h"
#include "support/case_names.h"

// The boost shop on the real game scene: prices, rewards, using and buying
// boosts, the panels' hold on the clock and the badges.
namespace volley::shell::testing {
namespace {

using Ids = std::vector<std::string>;
using platform::Ref;

// The state a test wants to find in the save; whatever it leaves out keeps a fresh player's value.
// Tests fill it with designated initializers, which must follow the order of declaration, so
// reordering the fields breaks their compilation. Money is text because the store keeps it as a
// string.
struct SavedGame {
    int32_t level = 1;
    int32_t damageLevel = 0;
    int32_t fireRateLevel = 0;
    std::string money = "0";
    int32_t penta = 0, tap = 0, halfLife = 0, destroyAll = 0;
};

class BoostShopTest : public SceneTest {
protected:
    // The store has to be filled before Open, because the scene is meant to load these values.
    // Every key is written, including the zeros, so a test that needs a malformed or absent value
    // must set the store itself and call Open directly.
    void OpenGame(const SavedGame& saved, const std::string& script = "") {
        store.SetInt(SavedKeys::CURRENT_LEVEL, saved.level);
        store.SetInt(SavedKeys::BALL_DAMAGE, saved.damageLevel);
        store.SetInt(SavedKeys::FIRE_RATE, saved.fireRateLevel);
        store.SetString(SavedKeys::MONEY, saved.money);
        store.SetInt(SavedKeys::PENTA_EARNINGS_COUNT, saved.penta);
        store.SetInt(SavedKeys::TAP_BOOSTER_COUNT, saved.tap);
        store.SetInt(SavedKeys::HALF_LIFE_BLOCKS_COUNT, saved.halfLife);
        store.SetInt(SavedKeys::DESTROY_ALL_BLOCKS_COUNT, saved.destroyAll);
        Open("Game", true, script);
        // These two frames count towards the script's frame numbers, so a click at frame 5 is
        // still ahead when this returns.
        Frames(2);
    }
    // Valid only once a scene holding the controller has been opened, since THIS is dereferenced
    // unchecked.
    BoostShopController& Shop() { return *BoostShopController::THIS; }
    // The running total of the game, not the saved one. A scene without Statistics has to be
    // checked through the store instead.
    std::string Money() { return Statistics::_instance->money.ToString(); }
    nlohmann::json Boosts() { return Dump()["boosts"]; }
    // A quest of type useBoosters of the test's own, so the content's quests do not matter.
    Ref<Level> AddUseBoosterQuest() {
        Ref<Level> quest = engine.GetWorld().CreateObject("Test quest")->AddComponent<Level>();
        quest->type = Level::Type::useBoosters;
        quest->isUnlocked = true;
        // The controller counts progress on the quests in this list, so the test's quest must be
        // in it before the reward is paid.
        Shop().levels.push_back(quest);
        return quest;
    }
};

// Upgrade levels and game level going in, and the two prices expected as decimal text. In each row
// the destroy-all price is twice the money pack.
struct PackCase {
    const char* name;
    int32_t damageLevel, fireRateLevel, level;
    const char* pack;
    const char* destroyAllPrice;
};

// GoogleTest finds this overload through the type's namespace and uses it in failure messages;
// without it the struct would be printed as raw bytes.
void PrintTo(const PackCase& c, std::ostream* out) { *out << c.name; }

class MoneyPack : public BoostShopTest, public ::testing::WithParamInterface<PackCase> {};

TEST_P(MoneyPack, FollowsDamageFireRateAndLevelAboveItsFloor) {
    const PackCase& c = GetParam();
    OpenGame({.level = c.level, .damageLevel = c.damageLevel, .fireRateLevel = c.fireRateLevel});
    EXPECT_EQ(Dump()["moneyPack"], c.pack);
    EXPECT_EQ(Dump()["destroyAllPrice"], c.destroyAllPrice);
}

// With no upgrades the rows fit 8 times the level squared, raised to at least 3500: level 20 gives
// 3200 and becomes 3500, level 21 gives 3528 and level 30 gives 7200. Levels 20 and 21 therefore
// sit on either side of the floor. A fire rate level of 1 leaves the level 21 price at 3528.
INSTANTIATE_TEST_SUITE_P(
    Table, MoneyPack,
    ::testing::Values(PackCase{"LevelOneIsRaisedToTheFloor", 0, 0, 1, "3500", "7000"},
                      PackCase{"LevelTwentyIsStillTheFloor", 0, 0, 20, "3500", "7000"},
                      PackCase{"LevelTwentyOneIsAbove", 0, 0, 21, "3528", "7056"},
                      PackCase{"LevelThirty", 0, 0, 30, "7200", "14400"},
                      PackCase{"FireRateOneIsTruncatedToTwo", 0, 1, 21, "3528", "7056"},
                      PackCase{"DamageLevelFour", 4, 0, 10, "19120", "38240"}),
    case_names::ByName());

struct BuyCase {
    const char* name;
    const char* money;
    int32_t bought;
    const char* moneyAfter;
};

void PrintTo(const BuyCase& c, std::ostream* out) { *out << c.name; }

class DestroyAllForMoney : public BoostShopTest, public ::testing::WithParamInterface<BuyCase> {};

// The comparison is strict, so a player holding exactly 7000 is refused. The total is checked in
// memory and in the store, because a purchase has to be saved at once.
TEST_P(DestroyAllForMoney, NeedsStrictlyMoreThanThePrice) {
    const BuyCase& c = GetParam();
    OpenGame({.money = c.money}, "5 click hud.boosts\n10 click boosts.destroyall.buy");
    // With the two frames from OpenGame this runs past frame 10, so both the click that opens the
    // shop and the click that buys have been handled.
    Frames(10);
    EXPECT_EQ(Boosts()["destroyAll"], c.bought);
    EXPECT_EQ(Money(), c.moneyAfter);
    EXPECT_EQ(store.GetString(SavedKeys::MONEY, ""), c.moneyAfter);
}

INSTANTIATE_TEST_SUITE_P(Table, DestroyAllForMoney,
                         ::testing::Values(BuyCase{"ExactlyThePriceBuysNothing", "7000", 0, "7000"},
                                           BuyCase{"OneMoreBuysOne", "7001", 1, "1"},
                                           BuyCase{"NoMoneyBuysNothing", "0", 0, "0"}),
                         case_names::ByName());

// The shop opens with 8000, enough for the 7000 price. A check against that earlier figure would
// sell the boost although only 100 is left.
TEST_F(BoostShopTest, BuyingChecksTheRunningTotalNotTheCopyReadWhenTheShopOpened) {
    OpenGame({.money = "8000"}, "5 click hud.boosts");
    Frames(5);
    Statistics::_instance->money = DecimalValue(100);  // spent since, without a reload
    Shop().DestroyAllBlocksPurchase();
    EXPECT_EQ(Boosts()["destroyAll"], 0);
    EXPECT_EQ(Money(), "100");
}

// A reward, the saved level, and what it pays.
struct RewardCase {
    const char* name;
    RewardsType reward;
    int32_t level;
    const char* moneyAfter;
    std::vector<int32_t> counts;  // penta, tap, halfLife, destroyAll
    int32_t questsGained;
};

void PrintTo(const RewardCase& c, std::ostream* out) { *out << c.name; }

class Rewards : public BoostShopTest, public ::testing::WithParamInterface<RewardCase> {};

// Each case starts with 100 in money and no boosts, so the row shows exactly what one reward adds.
// Money, the four counts and the quest are all compared, which also catches a reward that pays
// into the wrong place.
TEST_P(Rewards, PayWhatTheAdvertPromised) {
    const RewardCase& c = GetParam();
    OpenGame({.level = c.level, .money = "100"});
    Ref<Level> quest = AddUseBoosterQuest();
    // Set in every case, though only the offline income row should pay it: 100 + 1234 = 1334.
    Statistics::_instance->OfflineIncomeAmount = DecimalValue(1234);
    // ShowReward takes no argument and pays whatever currentReward holds, so this must be set
    // first.
    Shop().currentReward = c.reward;
    Shop().ShowReward();
    EXPECT_EQ(Money(), c.moneyAfter);
    const nlohmann::json boosts = Boosts();
    EXPECT_EQ(std::vector<int32_t>({boosts["penta"], boosts["tap"], boosts["halfLife"], boosts["destroyAll"]}),
              c.counts);
    EXPECT_EQ(quest->progression, c.questsGained);
}

// The money pack pays its floor price, 100 + 3500 = 3600, and is the one row that advances the
// useBoosters quest. Double money fits 850 times the level squared: 850 at level 1 and 85000 at
// level 10, each on top of the 100. The two rewards used at once leave the counts at zero because
// nothing goes into stock.
INSTANTIATE_TEST_SUITE_P(
    Table, Rewards,
    ::testing::Values(RewardCase{"MoneyPack", RewardsType::MoneyPack, 1, "3600", {0, 0, 0, 0}, 1},
                      RewardCase{"TapBooster", RewardsType::TapBooster, 1, "100", {0, 1, 0, 0}, 0},
                      RewardCase{"PentaEarnings", RewardsType::PentaEarnings, 1, "100", {1, 0, 0, 0}, 0},
                      RewardCase{"DestroyAll", RewardsType::DestroyAllBlocks, 1, "100", {0, 0, 0, 1}, 0},
                      RewardCase{"HalfLife", RewardsType::HalfLifeBlocks, 1, "100", {0, 0, 1, 0}, 0},
                      RewardCase{"DoubleMoneyAtLevelOne", RewardsType::DoubleMoney, 1, "950", {0, 0, 0, 0}, 0},
                      // A stored level 0 plays as level 1, so it pays as level 1 too.
                      RewardCase{"DoubleMoneyAtAStoredLevelZero", RewardsType::DoubleMoney, 0, "950", {0, 0, 0, 0}, 0},
                      RewardCase{"DoubleMoneyAtLevelTen", RewardsType::DoubleMoney, 10, "85100", {0, 0, 0, 0}, 0},
                      RewardCase{"UseDestroyAllAtOnce", RewardsType::UseDestroyAllBlocks, 1, "100", {0, 0, 0, 0}, 0},
                      RewardCase{"UseHalfLifeAtOnce", RewardsType::UseHalfLifeBlocks, 1, "100", {0, 0, 0, 0}, 0},
                      RewardCase{"OfflineIncomeAgain", RewardsType::OfflineDoubleMoney, 1, "1334", {0, 0, 0, 0},
                                 0}),
    case_names::ByName());

// Two holders stop the clock here, the open shop and the advert. Paying the reward must release
// the advert's hold alone, or the game would run on behind the open shop.
TEST_F(BoostShopTest, DoubleMoneyLetsGoOfTheAdvertsHoldOnly) {
    OpenGame({});
    Shop().OpenBoostShopPanel();
    platform::Time::Hold(holders::kAdvert);
    Shop().currentReward = RewardsType::DoubleMoney;
    Shop().ShowReward();
    EXPECT_EQ(Dump()["clockHolders"], Ids{"boostShop"});
}

TEST_F(BoostShopTest, UsingFiveFoldEarningsReplacesTheTimerAndSaysSo) {
    OpenGame({.penta = 2}, "5 click hud.boosts\n10 click boosts.penta.use");
    Frames(4);
    // Set between the two clicks, before the boost is used at frame 10. Adding the full time would
    // give about 150 instead of 120.
    GameManager::_instance->boostTime = 30;
    Frames(6);
    EXPECT_NEAR(GameManager::_instance->boostTime, 120.f, 0.1f) << "set back to the full time, not added";
    EXPECT_EQ(Boosts()["penta"], 1);
    EXPECT_EQ(store.GetInt(SavedKeys::PENTA_EARNINGS_COUNT, -1), 1);
    EXPECT_EQ(Dump()["toasts"], Ids{"Boost activated"});
    EXPECT_EQ(Dump()["panels"], Ids{}) << "using closes the shop";
    EXPECT_EQ(platform::Time::TimeScale(), 1.f);
}

TEST_F(BoostShopTest, ATimedBoostShowsItsSecondsLeftOnlyWhileInForce) {
    OpenGame({.penta = 1}, "5 click hud.boosts\n10 click boosts.penta.use");
    Frames(10);
    Ref<BoostTimerLabel> penta, tap;
    // Sorts the timers by kind; one that is not for penta earnings is taken as the tap timer.
    for (const auto& timer : engine.GetWorld().FindAll<BoostTimerLabel>()) {
        (timer->timer == BoostTimerLabel::Timer::PentaEarnings ? penta : tap) = timer;
    }
    ASSERT_TRUE(penta && tap);
    EXPECT_TRUE(penta->pill->ActiveSelf());
    EXPECT_EQ(penta->label->text, "5X  120s");
    EXPECT_FALSE(tap->pill->ActiveSelf()) << "no tap booster in force";
    // The label rounds up, so just under half a second still reads 1s and the pill does not show
    // 0s while the boost is in force.
    GameManager::_instance->boostTime = 0.5f;
    Frames(1);
    EXPECT_EQ(penta->label->text, "5X  1s");
    // Together with the frame above, enough play time to use up the half second.
    Frames(31);
    EXPECT_FALSE(penta->pill->ActiveSelf());
}

// The use methods are called directly, past the buttons that would be hidden at a count of zero,
// so the methods themselves have to refuse. The second penta call finds the count already at 0.
TEST_F(BoostShopTest, CountsNeverGoBelowZeroWhateverCallsTheUse) {
    OpenGame({.penta = 1, .tap = 0});
    Shop().UsePentaEarnings();
    Shop().UsePentaEarnings();  // a second press in the same frame
    Shop().UseTapBooster();
    Shop().UseDestroyAllBlocks();
    EXPECT_EQ(Boosts(), (nlohmann::json{{"penta", 0}, {"tap", 0}, {"halfLife", 0}, {"destroyAll", 0}}));
    EXPECT_EQ(store.GetInt(SavedKeys::PENTA_EARNINGS_COUNT, -1), 0);
    EXPECT_LE(GameManager::_instance->tapBoostTime, 0.f) << "no tap booster was owned";
}

TEST_F(BoostShopTest, ADamagedCountReadsAsZeroAndIsLogged) {
    // Opened without OpenGame, which would overwrite this key with a valid number.
    store.SetString(SavedKeys::TAP_BOOSTER_COUNT, "lots");
    Open("Game");
    Frames(2);
    EXPECT_EQ(Boosts()["tap"], 0);
    EXPECT_NE(std::string(platform::Log::LastLine()).find("TAP_BOOSTER_COUNT"), std::string::npos)
        << platform::Log::LastLine();
}

// One press on an owned boost spends it and opens nothing. The same kind of press with a count of
// zero opens the shop, which stops the clock.
TEST_F(BoostShopTest, TheFieldButtonsUseABoostOrOpenTheShop) {
    OpenGame({.halfLife = 1}, "5 click field.halflife\n10 click field.destroyall");
    // Stops after the click at frame 5 but before the one at frame 10, so each is checked alone.
    Frames(5);
    EXPECT_EQ(Boosts()["halfLife"], 0);
    EXPECT_EQ(Dump()["panels"], Ids{});
    Frames(6);
    EXPECT_EQ(Dump()["panels"], Ids{"boostShop"}) << "none owned: the shop opens to get one";
    EXPECT_EQ(platform::Time::TimeScale(), 0.f);
}

TEST_F(BoostShopTest, ClosingOnePanelOverAnotherKeepsTheGameFrozen) {
    OpenGame({});
    Shop().OpenBoostShopPanel();
    Shop().OpenQuestPanel();
    // The shop opened first keeps its own hold, so the time scale may return to 1 only when the
    // last panel closes.
    Shop().CloseQuestPanel();
    EXPECT_TRUE(Shop().IsAnyPanelOpen());
    EXPECT_EQ(platform::Time::TimeScale(), 0.f) << "the boost shop is still shown";
    Shop().CloseBoostShopPanel();
    EXPECT_FALSE(Shop().IsAnyPanelOpen());
    EXPECT_EQ(platform::Time::TimeScale(), 1.f);
}

struct BadgeCase {
    const char* name;
    SavedGame saved;
    bool shown;
    const char* text;
};

void PrintTo(const BadgeCase& c, std::ostream* out) { *out << c.name; }

class OwnedBoostBadge : public BoostShopTest, public ::testing::WithParamInterface<BadgeCase> {};

// The badge adds penta and tap: 1 + 2 = 3 in the last row, where the 5 half-life boosts are left
// out. Field boosts alone keep it hidden, and its text is then not checked.
TEST_P(OwnedBoostBadge, CountsOnlyTheTimedBoosts) {
    OpenGame(GetParam().saved);
    EXPECT_EQ(Shop().ownedBoostCountObj->ActiveSelf(), GetParam().shown);
    if (GetParam().shown) {
        EXPECT_EQ(Shop().ownedBoostCountText->text, GetParam().text);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, OwnedBoostBadge,
                         ::testing::Values(BadgeCase{"None", {}, false, ""},
                                           BadgeCase{"OnlyFieldBoosts", {.halfLife = 2, .destroyAll = 3}, false, ""},
                                           BadgeCase{"TimedBoosts", {.penta = 1, .tap = 2, .halfLife = 5}, true, "3"}),
                         case_names::ByName());

// An owned boost swaps its get button for a use button, and the reverse when there is none. Buying
// destroy-all for money stays on offer beside its use button.
TEST_F(BoostShopTest, TheShopShowsUseButtonsOnlyForOwnedBoosts) {
    OpenGame({.penta = 1, .destroyAll = 1}, "5 click hud.boosts");
    Frames(5);
    const Ids buttons = Dump()["buttons"].get<Ids>();
    for (const char* id : {"boosts.penta.use", "boosts.tap.get", "boosts.halflife.get", "boosts.destroyall.use",
                           "boosts.destroyall.buy", "boosts.moneypack.get", "boosts.close"}) {
        EXPECT_NE(std::find(buttons.begin(), buttons.end(), id), buttons.end()) << id;
    }
    for (const char* id : {"boosts.penta.get", "boosts.tap.use", "boosts.destroyall.get"}) {
        EXPECT_EQ(std::find(buttons.begin(), buttons.end(), id), buttons.end()) << id;
    }
}

TEST_F(BoostShopTest, OutsideTheGameEveryBoostOnlyShowsItsGetButtonAndMoneyIsTheSavedTotal) {
    // A menu scene with just the controller and its panel, so the shop has to work without the
    // game's objects.
    engine.Scenes().Register("Menu", [](platform::World& world) {
        Ref<BoostShopController> shop = world.CreateObject("BoostShop")->AddComponent<BoostShopController>();
        world.Parts().Provide(shop);
        platform::UiBuilder ui(world);
        BuildBoostShopPanel(ui, ui.Canvas("Menu Interface"), shop);
    });
    store.SetInt(SavedKeys::PENTA_EARNINGS_COUNT, 3);
    store.SetInt(SavedKeys::DESTROY_ALL_BLOCKS_COUNT, 3);
    store.SetString(SavedKeys::MONEY, "7001");
    Open("Menu");
    Frames(2);
    Shop().OpenBoostShopPanel();
    Frames(2);
    const Ids buttons = Dump()["buttons"].get<Ids>();
    // The comparison depends on order, so the ids are listed as Dump returns them, alphabetically.
    // Although 3 penta boosts are saved, no use button appears.
    EXPECT_EQ(buttons, (Ids{"boosts.close", "boosts.destroyall.buy", "boosts.destroyall.get", "boosts.halflife.get",
                            "boosts.moneypack.get", "boosts.penta.get", "boosts.tap.get"}));
    Shop().UsePentaEarnings();  // no game here: nothing is taken
    EXPECT_EQ(store.GetInt(SavedKeys::PENTA_EARNINGS_COUNT, -1), 3);
    // With no running total to draw on, the purchase works on the saved money: 7001 - 7000 leaves
    // 1, and the saved count goes from 3 to 4.
    Shop().DestroyAllBlocksPurchase();
    EXPECT_EQ(store.GetString(SavedKeys::MONEY, ""), "1");
    EXPECT_EQ(store.GetInt(SavedKeys::DESTROY_ALL_BLOCKS_COUNT, -1), 4);
}

}  // namespace
}  // namespace volley::shell::testing

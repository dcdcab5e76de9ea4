/*
 * Checks the upgrade screen of the game: its money total, the six upgrade tracks, the buy-button
 * colours, the timed save and the block speed. A test puts its starting values into the store,
 * opens the scene, acts on Statistics and then compares fields, label texts and stored values.
 * Saved values have to be in the store before the scene opens, because opening is what loads them
 * and fills the labels. Tests that loop over tracks open a new scene for each row and wipe the
 * store between rows, while the timed-save tests build the level bar into the same scene.
 */
#include <gtest/gtest.h>

#include <string>

#include "economy/level_progress.h"
#include "engine/ui/ui_slider.h"
#include "foundations/clock_holders.h"
#include "foundations/number_format.h"
#include "foundations/saved_keys.h"
#include "support/game_fixture.h"

namespace volley::testing {
namespace {

using platform::Color;

// rig is filled by the scene build, so stats() and widgets() may be used only after a scene has
// been opened.
class StatisticsTest : public GameTest {
protected:
    StatisticsRig rig;

    // Builds the scene's Statistics and runs its first frame.
    Statistics& Open() {
        Build([&] { rig = MakeStatistics(); });
        Frames(1);
        // The reference belongs to the scene just built. Loops that open several scenes take a new
        // one on each pass, since rig then points to the new Statistics.
        return *rig.statistics;
    }
    Statistics& stats() { return *rig.statistics; }
    const TrackWidgets& widgets(TrackId track) const { return rig.Of(track); }
};

// --- Opening the scene --------------------------------------------------------

TEST_F(StatisticsTest, FreshInstallPlaysWithLevelZeroValues) {
    Statistics& s = Open();
    // Opening must also publish the scene's component through the static pointer.
    EXPECT_EQ(Statistics::_instance, rig.statistics);
    EXPECT_EQ(s.maxBallNum, 10);
    EXPECT_EQ(s.ballDamage, DecimalValue(1));
    EXPECT_EQ(s.tapDamage, DecimalValue(1));
    EXPECT_FLOAT_EQ(s.ballSpeed, 6.5f);
    EXPECT_EQ(s.offlinePercent, 0);
    EXPECT_FLOAT_EQ(s.fireRate, 2.f);
    EXPECT_FLOAT_EQ(s.blockSpeed, 0.15f);
    EXPECT_EQ(s.money, DecimalValue(0));
    EXPECT_EQ(s.moneyText->text, "0");
    EXPECT_EQ(s.moneySuffixText->text, "0");
    // Nothing was saved before, so this shows that opening itself writes the total to the store.
    EXPECT_EQ(StoredText(SavedKeys::MONEY), "0");
}

struct FreshTrackCase {
    TrackId track;
    const char* value;
    const char* price;
};

TEST_F(StatisticsTest, FreshInstallLabelsEveryTrack) {
    const FreshTrackCase cases[] = {
        {TrackId::BallCount, "10", "30"},        {TrackId::BallDamage, "1", "150"},
        {TrackId::TapDamage, "1", "50"},         {TrackId::BallSpeed, "6.5 m/s", "500"},
        {TrackId::OfflineIncome, "0%", "750"},   {TrackId::FireRate, "2 /sec", "50"},
    };
    Open();
    for (const auto& c : cases) {
        // Names the track in a failure message, because the checks in this loop share the same
        // source lines.
        SCOPED_TRACE(RulesOf(c.track).savedKey);
        EXPECT_EQ(widgets(c.track).value->text, c.value);
        EXPECT_EQ(widgets(c.track).price->text, c.price);
        EXPECT_EQ(widgets(c.track).level->text, "0 lv");
    }
}

TEST_F(StatisticsTest, OpeningReadsSavedLevelsAndMoney) {
    store.SetString(SavedKeys::MONEY, "1234567");
    store.SetInt(SavedKeys::BALL_DAMAGE, 15);
    store.SetInt(SavedKeys::TAP_DAMAGE, 11);
    store.SetInt(SavedKeys::FIRE_RATE, 3);
    store.SetInt(SavedKeys::CURRENT_LEVEL, 10);
    Statistics& s = Open();
    EXPECT_EQ(s.money, DecimalValue(1234567));
    EXPECT_EQ(s.moneyText->text, "1.234.567");
    EXPECT_EQ(s.ballDamage, DecimalValue(40));
    EXPECT_EQ(widgets(TrackId::BallDamage).level->text, "15 lv");
    EXPECT_EQ(widgets(TrackId::TapDamage).price->text, "17.4K");
    // Level 0 gives 2 shots and level 1 gives 2.5, so level 3 gives 2 + 3 × 0.5 = 3.5.
    EXPECT_EQ(widgets(TrackId::FireRate).value->text, "3.5 /sec");
    EXPECT_FLOAT_EQ(s.blockSpeed, 0.31f);
}

TEST_F(StatisticsTest, DamagedMoneyTextOpensAtZeroAndIsKept) {
    store.SetString(SavedKeys::MONEY, "12x4");
    Statistics& s = Open();
    EXPECT_EQ(s.money, DecimalValue(0));
    // Text that does not parse as a number is moved to a second key before the total restarts at
    // 0, so the original characters can still be read afterwards.
    EXPECT_EQ(StoredText(SavedKeys::MONEY), "0");
    EXPECT_EQ(StoredText(SavedKeys::MONEY_DAMAGED), "12x4");
}

// --- Money ---------------------------------------------------------------------

struct MoneyLabelCase {
    // The total wanted after the step, not the amount to add.
    int64_t total;
    const char* full;
    const char* shortForm;
};

TEST_F(StatisticsTest, AddMoneyRefreshesBothLabelsAndSavesAtOnce) {
    // The dot has two meanings here. In the full form it groups thousands, so 1000 reads 1.000; in
    // the short form it is the decimal point, so the same total reads 1.00K. Below 1000 both forms
    // are the same.
    const MoneyLabelCase cases[] = {
        {999, "999", "999"},
        {1000, "1.000", "1.00K"},
        {1234567, "1.234.567", "1.23M"},
    };
    Statistics& s = Open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.total);
        // AddMoney takes a change, so the step is the difference from the current total: 999, then
        // 1, then 1233567.
        s.AddMoney(DecimalValue(c.total) - s.money);
        EXPECT_EQ(s.moneyText->text, c.full);
        EXPECT_EQ(s.moneySuffixText->text, c.shortForm);
        // The string field and the store keep plain digits without grouping, the same form that
        // opening reads back.
        EXPECT_EQ(s.moneyString, std::to_string(c.total));
        EXPECT_EQ(StoredText(SavedKeys::MONEY), std::to_string(c.total));
    }
}

TEST_F(StatisticsTest, AddMoneyHasNoFloor) {
    Statistics& s = Open();
    // A negative amount is applied as it is, even below zero. Code that takes money this way has
    // to compare the total with the price first.
    s.AddMoney(-5);
    EXPECT_EQ(s.money, DecimalValue(-5));
    EXPECT_EQ(StoredText(SavedKeys::MONEY), "-5");
}

// --- Buying --------------------------------------------------------------------

struct BuyCase {
    TrackId track;
    // A member pointer lets one loop call a different upgrade method for each row.
    void (Statistics::*buy)();
    int64_t price;  // of level 1
    const char* valueAfter;
    // The price shown after the purchase, which is that of level 2.
    const char* priceAfter;
};

// Shared by the exact-price and the one-short test. Offline income shows how steeply prices can
// climb: level 1 costs 750 and level 2 costs 750 × 2^6 = 48000, shown as 48.0K.
const BuyCase kBuyCases[] = {
    {TrackId::BallCount, &Statistics::UpgradeMaxBallNum, 30, "11", "240"},
    {TrackId::BallDamage, &Statistics::UpgradeBallDamage, 150, "2", "1.20K"},
    {TrackId::TapDamage, &Statistics::UpgradeTapDamage, 50, "2", "225"},
    {TrackId::BallSpeed, &Statistics::UpgradeBallSpeed, 500, "6.7 m/s", "8.00K"},
    {TrackId::OfflineIncome, &Statistics::UpgradeOfflineIncome, 750, "5%", "48.0K"},
    {TrackId::FireRate, &Statistics::UpgradeFireRate, 50, "2.5 /sec", "800"},
};

TEST_F(StatisticsTest, BuyingWithExactlyThePriceLeavesNothingAndSavesTheLevel) {
    for (const auto& c : kBuyCases) {
        SCOPED_TRACE(RulesOf(c.track).savedKey);
        // The previous row saved its level and money. Without the wipe they would be loaded into
        // this row's scene.
        store.DeleteAll();
        Statistics& s = Open();
        // The total starts at 0, so it now equals the price. The purchase must accept equality and
        // not ask for more than the price.
        s.AddMoney(c.price);
        (s.*c.buy)();
        EXPECT_EQ(s.money, DecimalValue(0));
        EXPECT_EQ(StoredText(SavedKeys::MONEY), "0");
        EXPECT_EQ(StoredInt(RulesOf(c.track).savedKey), 1);
        EXPECT_EQ(widgets(c.track).level->text, "1 lv");
        EXPECT_EQ(widgets(c.track).value->text, c.valueAfter);
        EXPECT_EQ(widgets(c.track).price->text, c.priceAfter);
    }
}

TEST_F(StatisticsTest, BuyingOneShortOfThePriceChangesNothing) {
    for (const auto& c : kBuyCases) {
        SCOPED_TRACE(RulesOf(c.track).savedKey);
        // The wipe decides the result here. The first row leaves 29 in the store, and 29 + 149 =
        // 178 would pay the 150 of the second row.
        store.DeleteAll();
        Statistics& s = Open();
        s.AddMoney(c.price - 1);
        (s.*c.buy)();
        EXPECT_EQ(s.money, DecimalValue(c.price - 1));
        // A missing key is a stronger check than a stored 0: neither opening the scene nor the
        // refused purchase may write the level.
        EXPECT_FALSE(store.HasKey(RulesOf(c.track).savedKey));
        EXPECT_EQ(widgets(c.track).level->text, "0 lv");
    }
}

struct MaxLevelCase {
    TrackId track;
    void (Statistics::*buy)();
    int32_t maxLevel;
};

TEST_F(StatisticsTest, AtTheMaxLevelThePriceReadsMaxAndBuyingIsRefused) {
    // Ball damage has no limit and offline income shows its limit on another label, so those two
    // tracks have tests of their own.
    const MaxLevelCase cases[] = {
        {TrackId::BallCount, &Statistics::UpgradeMaxBallNum, 45},
        {TrackId::TapDamage, &Statistics::UpgradeTapDamage, 100},
        {TrackId::BallSpeed, &Statistics::UpgradeBallSpeed, 15},
        {TrackId::FireRate, &Statistics::UpgradeFireRate, 21},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(RulesOf(c.track).savedKey);
        store.DeleteAll();
        store.SetInt(RulesOf(c.track).savedKey, c.maxLevel);
        // A 29-digit total, so that the refusal below tests the level limit and not a lack of
        // money.
        store.SetString(SavedKeys::MONEY, "79228162514264337593543950335");
        Statistics& s = Open();
        EXPECT_EQ(widgets(c.track).price->text, "MAX");
        EXPECT_EQ(widgets(c.track).level->text, std::to_string(c.maxLevel) + " lv");
        DecimalValue before = s.money;
        (s.*c.buy)();
        EXPECT_EQ(s.money, before);
        EXPECT_EQ(StoredInt(RulesOf(c.track).savedKey), c.maxLevel);
    }
}

TEST_F(StatisticsTest, OneLevelBelowTheMaxTheLastLevelCanStillBeBought) {
    // One below the limit of 45. A check that stopped one level early would refuse this purchase.
    store.SetInt(SavedKeys::MAX_BALL_NUM, 44);
    Statistics& s = Open();
    // The field holds the price of the next level, and the total was 0, so this is exactly enough.
    s.AddMoney(s.priceBallNum);
    s.UpgradeMaxBallNum();
    EXPECT_EQ(s.maxBallNumLevel, 45);
    // Ten balls at level 0 and one more per level: 10 + 45 = 55.
    EXPECT_EQ(s.maxBallNum, 55);
    EXPECT_EQ(widgets(TrackId::BallCount).price->text, "MAX");
}

TEST_F(StatisticsTest, MaxOfflineIncomeShowsMaxOnTheLevelLabelAndKeepsThePrice) {
    store.SetInt(SavedKeys::OFFLINE, 15);
    Open();
    EXPECT_EQ(widgets(TrackId::OfflineIncome).level->text, "MAX");
    // 750 × 16^6, the price of a level 16 that is never sold.
    EXPECT_EQ(widgets(TrackId::OfflineIncome).price->text, GetSuffix(DecimalValue(750) * DecPow(16, 6)));
    // Each level adds 5%, so level 15 gives 15 × 5 = 75%.
    EXPECT_EQ(widgets(TrackId::OfflineIncome).value->text, "75%");
}

TEST_F(StatisticsTest, BallDamageHasNoMaximum) {
    // Well above the highest limit of the other tracks, which is 100 for tap damage.
    store.SetInt(SavedKeys::BALL_DAMAGE, 300);
    Statistics& s = Open();
    EXPECT_NE(widgets(TrackId::BallDamage).price->text, "MAX");
    s.AddMoney(s.priceBallDamage);
    s.UpgradeBallDamage();
    EXPECT_EQ(StoredInt(SavedKeys::BALL_DAMAGE), 301);
}

// --- Buy-button colours ----------------------------------------------------------

constexpr Color O = Color::Orange();
constexpr Color G = Color::Gray();

struct ColourCase {
    int64_t money;
    // The check indexes this array with the numeric value of TrackId, so the columns must follow
    // the enum's numbering too.
    std::array<Color, 6> expected;  // in kAllTracks order
};

// Fresh prices: count 30, damage 150, tap 50, speed 500, offline 750, fire 50.
// Each row puts the total exactly on one or two prices.
TEST_F(StatisticsTest, BuyButtonsLightWhereABuyWouldGoThrough) {
    // A button is expected to light only when the total is above its price: offline income costs
    // 750, is still grey at 750 and turns orange at 751.
    const ColourCase cases[] = {
        {0, {G, G, G, G, G, G}},
        {30, {G, G, G, G, G, G}},
        {50, {O, G, G, G, G, G}},
        {150, {O, O, O, G, G, O}},
        {500, {O, O, O, G, G, O}},
        {750, {O, O, O, O, G, O}},
        {751, {O, O, O, O, O, O}},
    };
    Statistics& s = Open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.money);
        s.AddMoney(DecimalValue(c.money) - s.money);
        // Colours are refreshed every half second, so the test waits a full interval after
        // changing the total.
        RunSeconds(0.5);
        for (TrackId track : kAllTracks) {
            SCOPED_TRACE(RulesOf(track).savedKey);
            EXPECT_EQ(widgets(track).buyButton->color, c.expected[static_cast<size_t>(track)]);
        }
    }
}

TEST_F(StatisticsTest, ButtonsAreColouredAtOnceThenEveryHalfSecond) {
    Statistics& s = Open();
    const auto& fireRate = widgets(TrackId::FireRate).buyButton;
    EXPECT_EQ(fireRate->color, G);
    s.AddMoney(1000);
    // At 60 frames a second, 27 frames stay short of the half second, while the 4 after them bring
    // the sum to 31 frames, about 0.517 s, and past it.
    Frames(27);  // 0.45 s
    EXPECT_EQ(fireRate->color, G);
    Frames(4);
    EXPECT_EQ(fireRate->color, O);
    // The panel's own backdrop is not a buy button.
    EXPECT_EQ(rig.upgradeHolder->GetComponent<platform::UiImage>()->color, Color::White());
}

TEST_F(StatisticsTest, ButtonsStayAsTheyAreWhileThePanelIsHidden) {
    Statistics& s = Open();
    rig.upgradeHolder->SetActive(false);
    s.AddMoney(1000);
    // Four refresh intervals go by, and none may recolour a button of the hidden panel.
    RunSeconds(2);
    EXPECT_EQ(widgets(TrackId::BallCount).buyButton->color, G);
    rig.upgradeHolder->SetActive(true);
    // The first refresh has to come within one interval of the panel's return.
    RunSeconds(0.5);
    EXPECT_EQ(widgets(TrackId::BallCount).buyButton->color, O);
}

TEST_F(StatisticsTest, MaxedTrackLightsWithoutTheMoney) {
    store.SetInt(SavedKeys::BALL_SPEED, 15);
    Open();
    EXPECT_EQ(widgets(TrackId::BallSpeed).buyButton->color, O);
    // The total is 0 in this scene. The grey button beside the orange one shows that the light
    // comes from the maximum level and not from money.
    EXPECT_EQ(widgets(TrackId::BallCount).buyButton->color, G);
}

// --- Delayed save ------------------------------------------------------------------

class DelayedSaveTest : public StatisticsTest {
protected:
    LevelBarRig bar;

    // Open() is not used because Statistics and the level bar must be created in the same scene
    // build.
    void OpenWithLevelBar() {
        Build([&] {
            rig = MakeStatistics();
            bar = MakeLevelBar();
        });
        Frames(1);
        // Something else overwrote the saved total: the save puts it back.
        stats().AddMoney(77);
        store.SetString(SavedKeys::MONEY, "stale");
        // Set directly on the field, so the store has no value for it until the timed save runs.
        bar.levelBar->destroyedBlocks = 37;
        // A marker: as long as it is the last line of the log, no save message has been written
        // since.
        platform::Log::Line("opened");
    }
};

TEST_F(DelayedSaveTest, SavesMoneyAndProgressAfterTenSecondsAndNotBefore) {
    OpenWithLevelBar();
    Frames(590);  // 9.83 s since opening
    EXPECT_EQ(platform::Log::LastLine(), "opened");
    EXPECT_EQ(StoredText(SavedKeys::MONEY), "stale");
    EXPECT_FALSE(store.HasKey(SavedKeys::DESTROYED_BLOCKS));
    // Together 605 frames, about 10.08 s, which is just past the interval.
    Frames(15);
    EXPECT_EQ(platform::Log::LastLine(), "DELAYED SAVE");
    EXPECT_EQ(StoredText(SavedKeys::MONEY), "77");
    EXPECT_EQ(StoredInt(SavedKeys::DESTROYED_BLOCKS), 37);
}

TEST_F(DelayedSaveTest, RepeatsEveryTenSeconds) {
    OpenWithLevelBar();
    RunSeconds(10.2);
    platform::Log::Line("between");
    bar.levelBar->destroyedBlocks = 40;
    // 10.2 + 9.6 = 19.8 s, still before the second save. The next 0.4 s reach 20.2 s and pass it.
    RunSeconds(9.6);
    EXPECT_EQ(platform::Log::LastLine(), "between");
    RunSeconds(0.4);
    EXPECT_EQ(platform::Log::LastLine(), "DELAYED SAVE");
    EXPECT_EQ(StoredInt(SavedKeys::DESTROYED_BLOCKS), 40);
}

TEST_F(DelayedSaveTest, StandsStillWhileTheGameIsFrozen) {
    OpenWithLevelBar();
    platform::Time::Hold(holders::kBoostShop);
    // Three whole intervals without a save show that the wait counts game time, which a hold
    // stops.
    RunSeconds(30);
    EXPECT_EQ(platform::Log::LastLine(), "opened");
    EXPECT_EQ(StoredText(SavedKeys::MONEY), "stale");
    platform::Time::Release(holders::kBoostShop);
    // More than one full interval, so the result does not depend on how much of the wait had
    // passed before the hold.
    RunSeconds(10.1);
    EXPECT_EQ(platform::Log::LastLine(), "DELAYED SAVE");
}

// --- Block speed and the scene's tuning controls ------------------------------------

TEST_F(StatisticsTest, LevelUpBlockSpeedFollowsTheStoredLevel) {
    Statistics& s = Open();
    // The gain per level is not constant: going from 4 to 5 adds 0.04, while going from 5 to 10
    // adds only 0.08.
    const std::pair<int32_t, float> cases[] = {{4, 0.19f}, {5, 0.23f}, {10, 0.31f}};
    for (auto [level, speed] : cases) {
        store.SetInt(SavedKeys::CURRENT_LEVEL, level);
        // The level is read from the store at the time of the call, so a new level has to be saved
        // first.
        s.SetLevelUpBlockSpeed();
        EXPECT_FLOAT_EQ(s.blockSpeed, speed) << level;
    }
}

TEST_F(StatisticsTest, BlockSpeedSliderBlendsUpByOneAndClamps) {
    store.SetInt(SavedKeys::CURRENT_LEVEL, 5);
    Statistics& s = Open();
    platform::Ref<platform::UiSlider> slider =
        world().CreateObject("Slider", Canvas())->AddComponent<platform::UiSlider>();
    // The wider range lets the slider hold 2.5, so the last row tests the clamp inside
    // SetBlockSpeed.
    slider->maxValue = 3;
    // The result is the level's speed plus the position, limited to 1: 0.23 + 0.5 = 0.73, and 2.5
    // still gives 1.23. Each call starts from the level's own speed; adding to the previous result
    // would give 0.73 + 1 = 1.73 in the third row.
    const std::pair<float, float> cases[] = {{0.f, 0.23f}, {0.5f, 0.73f}, {1.f, 1.23f}, {2.5f, 1.23f}};
    for (auto [position, speed] : cases) {
        slider->SetValue(position);
        s.SetBlockSpeed(*slider);
        EXPECT_FLOAT_EQ(s.blockSpeed, speed) << position;
    }
}

TEST_F(StatisticsTest, TapDamageBoostSetsLevelTwentyEvenFromAbove) {
    for (int32_t stored : {3, 30}) {
        SCOPED_TRACE(stored);
        store.DeleteAll();
        store.SetInt(SavedKeys::TAP_DAMAGE, stored);
        Statistics& s = Open();
        // The boost assigns the level and does not take the larger one, so a stored 30 falls to
        // 20. It also saves and relabels at once.
        s.TapDamageBoost();
        EXPECT_EQ(s.tapDamageLevel, 20);
        EXPECT_EQ(StoredInt(SavedKeys::TAP_DAMAGE), 20);
        EXPECT_EQ(s.tapDamage, DecimalValue(26));
        EXPECT_EQ(widgets(TrackId::TapDamage).level->text, "20 lv");
    }
}

}  // namespace
}  // namespace volley::testing

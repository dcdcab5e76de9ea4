/*
 * Checks the pure economy and wave formulas against tables of known results, with no scene, saved
 * data or frames involved. Upgrade tracks are covered first: their prices, value labels, level
 * caps and the rule that lights a buy button. Level progress, block toughness, the wave-clear
 * bonus and the boss rhythm follow. The tables put rows on both sides of points where a formula
 * changes its step, so a shifted threshold shows up as a single failing row. Scene tests build on
 * these same results.
 */
#include <gtest/gtest.h>

#include "battlefield/wave_formulas.h"
#include "economy/level_progress.h"
#include "economy/upgrade_tracks.h"

namespace volley {
namespace {

TEST(BallDamage, FollowsTheStepsAtFourEightFifteenThirtySixtyAndAHundred) {
    // Pairs such as 14 and 15 or 29 and 30 sit on either side of a jump: one level takes the
    // damage from 24 to 40, another from 68 to 114. Ordinary steps in between add far less.
    const std::pair<int, int> table[] = {{0, 1},   {1, 2},   {2, 3},   {3, 4},   {4, 7},   {5, 8},
                                         {7, 10},  {8, 16},  {12, 22}, {14, 24}, {15, 40}, {16, 46},
                                         {29, 68}, {30, 114}, {60, 277}, {100, 522}};
    for (auto [level, damage] : table) EXPECT_EQ(BallDamageAt(level), DecimalValue(damage)) << "level " << level;
    // Covers the levels between the table rows: damage may stay level but must not drop, or a
    // purchase would make the ball weaker. ASSERT stops at the first drop instead of reporting
    // hundreds.
    for (int level = 0; level < 300; ++level) ASSERT_LE(BallDamageAt(level), BallDamageAt(level + 1));
}

struct PriceCase {
    TrackId track;
    int level;
    int64_t price;
};

TEST(TrackPrices, MatchTheTable) {
    // The level is the one already owned, so level 0 gives the price of the first purchase. Ball
    // count follows 30 × (level + 1)³, so owning level 1 means paying 30 × 8 = 240. Fire rate uses
    // the fourth power: 50 × 16 = 800.
    const PriceCase table[] = {
        {TrackId::BallCount, 0, 30},        {TrackId::BallCount, 1, 240},       {TrackId::BallCount, 2, 810},
        {TrackId::BallDamage, 0, 150},      {TrackId::BallDamage, 1, 1200},     {TrackId::BallDamage, 2, 4050},
        {TrackId::TapDamage, 0, 50},        {TrackId::TapDamage, 1, 225},       {TrackId::TapDamage, 2, 550},
        {TrackId::TapDamage, 10, 8550},     {TrackId::TapDamage, 11, 17425},    {TrackId::BallSpeed, 0, 500},
        {TrackId::BallSpeed, 1, 8000},      {TrackId::BallSpeed, 2, 500 * 81},  {TrackId::OfflineIncome, 0, 750},
        {TrackId::OfflineIncome, 1, 48000}, {TrackId::OfflineIncome, 2, 750 * 729},
        {TrackId::FireRate, 0, 50},         {TrackId::FireRate, 1, 800},        {TrackId::FireRate, 2, 4050},
    };
    for (const auto& c : table) {
        EXPECT_EQ(NextLevelPrice(c.track, c.level), DecimalValue(c.price))
            << "track " << static_cast<int>(c.track) << " level " << c.level;
        // Equal values can differ in scale, so the comparison above would not notice a price
        // carrying decimal places.
        EXPECT_EQ(NextLevelPrice(c.track, c.level).Scale(), 0) << "prices are whole";
    }
}

TEST(TrackValues, LabelsOnAFreshInstallAndAtTheTop) {
    // Ball speed gains 0.2 per level, so level 15 reads 6.5 + 3.0 = 9.5 m/s. Fire rate gains 0.5,
    // giving 2 + 10.5 = 12.5 at level 21.
    const std::tuple<TrackId, int, const char*> table[] = {
        {TrackId::BallCount, 0, "10"},      {TrackId::BallDamage, 0, "1"},     {TrackId::TapDamage, 0, "1"},
        {TrackId::BallSpeed, 0, "6.5 m/s"}, {TrackId::OfflineIncome, 0, "0%"}, {TrackId::FireRate, 0, "2 /sec"},
        {TrackId::BallSpeed, 1, "6.7 m/s"}, {TrackId::BallSpeed, 15, "9.5 m/s"}, {TrackId::FireRate, 1, "2.5 /sec"},
        {TrackId::FireRate, 21, "12.5 /sec"}, {TrackId::TapDamage, 4, "6"},  {TrackId::OfflineIncome, 15, "75%"},
    };
    for (const auto& [track, level, text] : table) EXPECT_EQ(ValueLabel(track, level), text);
    EXPECT_EQ(LevelLabel(0), "0 lv");
}

TEST(TrackLimits, MaxLevelsAndWhereMaxShows) {
    EXPECT_TRUE(AtMaxLevel(TrackId::BallCount, 45));
    EXPECT_FALSE(AtMaxLevel(TrackId::BallCount, 44));
    EXPECT_FALSE(AtMaxLevel(TrackId::BallDamage, 100000));
    EXPECT_TRUE(AtMaxLevel(TrackId::TapDamage, 100));
    EXPECT_TRUE(AtMaxLevel(TrackId::FireRate, 21));
    // This rule picks the label that turns to MAX at the cap: the level label for offline income,
    // the price label for ball speed. Ball damage has no cap, hence no such label.
    EXPECT_EQ(RulesOf(TrackId::OfflineIncome).maxShownOn, MaxShownOn::Level);
    EXPECT_EQ(RulesOf(TrackId::BallSpeed).maxShownOn, MaxShownOn::Price);
    EXPECT_EQ(RulesOf(TrackId::BallDamage).maxShownOn, MaxShownOn::Never);
}

TEST(BuyButtons, EqualityIsAffordableOnlyForBallDamage) {
    DecimalValue money = 150;
    EXPECT_TRUE(BuyButtonLit(TrackId::BallDamage, 150, money, 0));
    EXPECT_FALSE(BuyButtonLit(TrackId::FireRate, 150, money, 0));
    EXPECT_TRUE(BuyButtonLit(TrackId::FireRate, 149, money, 0));
    EXPECT_FALSE(BuyButtonLit(TrackId::BallDamage, 151, money, 0));
    EXPECT_TRUE(BuyButtonLit(TrackId::BallCount, 1000000, money, 45)) << "a full track stays orange";
}

TEST(LevelProgress, BlocksBonusAndSpeed) {
    // Up to level 14 the target is 100 + 10 × level. Level 15 needs 265 instead of 250, and from
    // 69 on the listed targets stay at 850.
    const std::pair<int, int> blocks[] = {{1, 110}, {2, 120}, {14, 240}, {15, 265}, {68, 840}, {69, 850}, {200, 850}};
    for (auto [level, needed] : blocks) EXPECT_EQ(BlocksToUpgrade(level), needed) << "level " << level;
    // The bonus is 850 × level² with a floor of 800. The condition picks 850 here; only level 0,
    // whose product is 0, falls back to 800.
    EXPECT_EQ(LevelUpBonus(1), DecimalValue(850 * 1 > 800 ? 850 : 800));
    EXPECT_EQ(LevelUpBonus(2), DecimalValue(3400));
    EXPECT_EQ(LevelUpBonus(3), DecimalValue(850 * 9));
    EXPECT_EQ(LevelUpBonus(0), DecimalValue(800));
    // A tenth of the target with the fraction dropped: 15 costs 1, and a target of 9 costs
    // nothing.
    const std::pair<int, int> losses[] = {{9, 0}, {15, 1}, {30, 3}, {110, 11}, {850, 85}};
    for (auto [target, cost] : losses) EXPECT_EQ(BoundaryLossCost(target), cost) << "target " << target;
    // Levels 0 to 4 add 0.01 each, while the step from 4 to 5 adds 0.04.
    const std::pair<int, float> speeds[] = {{0, 0.15f}, {4, 0.19f}, {5, 0.23f}, {10, 0.31f}};
    for (auto [level, speed] : speeds) EXPECT_NEAR(BlockSpeedAt(level), speed, 1e-6) << "level " << level;
}

TEST(WaveToughness, MatchesTheTable) {
    // The last two rows change only the damage: doubling it from 10 to 20 raises the hit points
    // from 485 to 816, which is less than double.
    const std::tuple<int, int, int64_t> table[] = {{0, 10, 5},    {9, 10, 50},   {10, 10, 71},
                                                   {15, 10, 181}, {30, 10, 485}, {30, 20, 816}};
    for (auto [level, damage, hp] : table) EXPECT_EQ(AverageHp(level, damage), hp) << "level " << level;
}

TEST(WaveClear, ShownAndPaidBonus) {
    // Columns are damage, fire rate, level, shown and credited bonus. The rate loses its fraction,
    // so 2.9 pays like 2. Both amounts have a floor of 75 but are worked out separately: damage 1,
    // rate 2, level 10 shows 75 and credits 80.
    const std::tuple<int, float, int, int, int> table[] = {
        {10, 2.f, 5, 200, 400}, {10, 2.f, 0, 75, 75}, {10, 2.9f, 5, 200, 400}, {10, 0.9f, 9, 75, 75}, {1, 2.f, 3, 75, 75},
        {1, 2.f, 10, 75, 80}};
    for (auto [damage, fireRate, level, shown, credited] : table) {
        WaveClearBonus bonus = WaveClearBonusFor(damage, fireRate, level);
        EXPECT_EQ(bonus.shown, DecimalValue(shown)) << damage << " " << fireRate << " " << level;
        EXPECT_EQ(bonus.credited, DecimalValue(credited)) << damage << " " << fireRate << " " << level;
    }
}

TEST(BossCadence, FourthThenEveryFifth) {
    std::vector<int> bosses;
    for (int wave = 0; wave < 15; ++wave) {
        // IsBossWave counts from zero while the expected list counts from one, so index 3 is
        // recorded as wave 4.
        if (IsBossWave(wave)) bosses.push_back(wave + 1);
    }
    EXPECT_EQ(bosses, (std::vector<int>{4, 9, 14}));
}

}  // namespace
}  // namespace volley

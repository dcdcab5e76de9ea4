#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "foundations/decimal_value.h"

namespace volley {

// The numbers the economy is balanced with: what each upgrade level gives
// and costs, how tough waves get, how often bosses come, and what clearing
// waves, levelling up and hits pay. The content file's "economy" section
// sets them; until it is read they hold the values the game was designed with.

// start + Σ add × ⌊level / every⌋, in 32-bit whole numbers.
struct LevelSteps {
    struct Step {
        int32_t every = 1;
        int32_t add = 0;
    };
    int32_t start = 0;
    std::vector<Step> steps;

    int32_t At(int32_t level) const;
};

// start + perLevel × level, in single precision.
struct LinearValue {
    float start = 0;
    float perLevel = 0;

    float At(int32_t level) const;
};

// One part of a price: the base price ÷ divideBy × n^power, with n the next
// level (or the current one), counted only above a level when one is named.
struct PriceTerm {
    int32_t power = 1;
    bool ofCurrentLevel = false;
    int32_t divideBy = 1;
    std::optional<int32_t> aboveLevel;
};

struct TrackEconomy {
    int32_t basePrice = 1;
    std::vector<PriceTerm> price;
    std::optional<int32_t> maxLevel;  // none: no limit
    LevelSteps steps;                 // the value of a track counted in whole numbers
    LinearValue linear;               // the value of a track counted in fractions

    DecimalValue NextLevelPrice(int32_t level) const;
};

// The toughness of a wave: start + perLevel × level, from `curveFrom` on
// plus (level − curveShift)², held between leastTimes and mostTimes the ball
// damage, then `steps` added.
struct ToughnessRules {
    float start = 5;
    float perLevel = 5;
    int32_t curveFrom = 10;
    int32_t curveShift = 6;
    int32_t leastTimesDamage = 4;
    int32_t mostTimesDamage = 40;
    LevelSteps steps;
};

struct EconomyRules {
    // In the order of TrackId.
    std::array<TrackEconomy, 6> tracks;
    ToughnessRules toughness;
    int32_t firstBossWave = 4;  // counted from 1
    int32_t bossEvery = 5;
    int32_t waveBonusFloor = 75;
    int32_t waveBonusPaidTimes = 2;  // the bonus paid against the one shown
    LevelSteps levelGoalGrowth;      // blocks to the next level, before the cap and base
    int32_t levelGoalCap = 750;
    int32_t levelGoalBase = 100;
    int32_t levelUpBonusTimes = 850;  // × level²
    int32_t levelUpBonusFloor = 800;
    int32_t ballHitPaidTimes = 2;     // a ball hit pays its capped damage this often
    int32_t pentaExtraTimes = 4;      // and this many times the damage more under five-fold earnings
    int32_t tapPaidTimes = 5;         // a tap pays up to this many times the tap damage
    int32_t laserHitPaidTimes = 2;
};

// The values the game was designed with, as the shipped content file has them.
EconomyRules DesignedEconomy();

const EconomyRules& Economy();
// Takes effect for every formula read after it.
void UseEconomy(EconomyRules rules);

}  // namespace volley

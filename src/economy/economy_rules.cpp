/*
 * Keeps the one set of balance numbers that formulas read through Economy(), and evaluates step
 * values, linear values and upgrade prices. The set is filled from DesignedEconomy() when first
 * asked for, and UseEconomy() assigns over it in place. A reference from Economy() therefore stays
 * valid and sees the new numbers, but pointers into its vectors must not be kept across
 * UseEconomy().
 */
#include "economy/economy_rules.h"

#include <utility>

#include "foundations/number_format.h"

namespace volley {
namespace {

EconomyRules& Current() {
    static EconomyRules rules = DesignedEconomy();
    return rules;
}

TrackEconomy WholeTrack(int32_t basePrice, std::vector<PriceTerm> price, std::optional<int32_t> maxLevel,
                        LevelSteps steps) {
    TrackEconomy track;
    track.basePrice = basePrice;
    track.price = std::move(price);
    track.maxLevel = maxLevel;
    track.steps = std::move(steps);
    return track;
}

TrackEconomy FractionTrack(int32_t basePrice, std::vector<PriceTerm> price, int32_t maxLevel, LinearValue linear) {
    TrackEconomy track;
    track.basePrice = basePrice;
    track.price = std::move(price);
    track.maxLevel = maxLevel;
    track.linear = linear;
    return track;
}

}  // namespace

int32_t LevelSteps::At(int32_t level) const {
    int32_t value = start;
    // Integer division turns each step into a staircase counted from level 0: the second designed
    // track at level 8 gives 1 + 8 + 2×2 + 3×1 = 16.
    for (const Step& step : steps) value += step.add * (level / step.every);
    return value;
}

float LinearValue::At(int32_t level) const { return start + perLevel * static_cast<float>(level); }

DecimalValue TrackEconomy::NextLevelPrice(int32_t level) const {
    DecimalValue sum = DecimalValue::Zero;
    bool first = true;
    for (const PriceTerm& term : price) {
        // The limit itself is still excluded. The third designed track costs 50×11² + 25×10² =
        // 8550 at level 10; at level 11 its last term joins in, making 7200 + 3025 + 7200 = 17425.
        if (term.aboveLevel && level <= *term.aboveLevel) continue;
        const DecimalValue n = term.ofCurrentLevel ? level : level + 1;
        DecimalValue part = term.divideBy == 1 ? DecimalValue(basePrice) * DecPow(n, term.power)
                                               : DecimalValue(basePrice) / term.divideBy * DecPow(n, term.power);
        sum = first ? part : sum + part;
        first = false;
    }
    return sum;
}

EconomyRules DesignedEconomy() {
    EconomyRules rules;
    rules.tracks = {
        WholeTrack(60, {{3, false, 2, std::nullopt}}, 45, {10, {{1, 1}}}),
        WholeTrack(150, {{3, false, 1, std::nullopt}}, std::nullopt,
                   {1, {{1, 1}, {4, 2}, {8, 3}, {15, 15}, {30, 30}, {60, 45}, {100, 110}}}),
        WholeTrack(50, {{2, false, 1, std::nullopt}, {2, true, 2, std::nullopt}, {2, false, 1, 10}}, 100,
                   {1, {{1, 1}, {4, 1}}}),
        FractionTrack(500, {{4, false, 1, std::nullopt}}, 15, {6.5f, 0.2f}),
        WholeTrack(750, {{6, false, 1, std::nullopt}}, 15, {0, {{1, 5}}}),
        FractionTrack(50, {{4, false, 1, std::nullopt}}, 21, {2.f, 0.5f}),
    };
    // Fields not set here keep the defaults of their declarations.
    rules.toughness.steps = {0, {{15, 20}, {30, 45}}};
    rules.levelGoalGrowth = {0, {{1, 10}, {15, 15}}};
    return rules;
}

const EconomyRules& Economy() { return Current(); }

void UseEconomy(EconomyRules rules) { Current() = std::move(rules); }

}  // namespace volley

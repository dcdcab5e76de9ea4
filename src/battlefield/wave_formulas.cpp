/*
 * Works out wave toughness, the wave-clear bonus and the boss rhythm directly from the current
 * Economy() numbers, so a changed economy takes effect at the next call.
 */
#include "battlefield/wave_formulas.h"

#include <cmath>

#include "economy/economy_rules.h"
#include "foundations/number_format.h"

namespace volley {

int64_t AverageHp(int32_t level, int32_t ballDamage) {
    const ToughnessRules& rules = Economy().toughness;
    float a = std::trunc(static_cast<float>(level) * rules.perLevel + rules.start);
    if (level >= rules.curveFrom) {
        float extra = static_cast<float>(level - rules.curveShift) * static_cast<float>(level - rules.curveShift);
        a += std::trunc(extra);
        float low = static_cast<float>(ballDamage * rules.leastTimesDamage);
        float high = static_cast<float>(ballDamage * rules.mostTimesDamage);
        a = std::trunc(a < low ? low : (a > high ? high : a));
    }
    // The steps are added after the clamp, so the result may pass the upper bound: with the
    // designed numbers, level 15 and damage 1 give 161, held to 40, and 20 more makes 60.
    return static_cast<int64_t>(a) + rules.steps.At(level);
}

WaveClearBonus WaveClearBonusFor(const DecimalValue& ballDamage, float fireRate, int32_t level) {
    const EconomyRules& rules = Economy();
    DecimalValue f = static_cast<int32_t>(std::trunc(fireRate));
    DecimalValue product = ballDamage * f * f * DecimalValue(level);
    const DecimalValue floor = rules.waveBonusFloor;
    // The paid figure multiplies the unrounded product before the floor applies: at the default
    // numbers a product of 50 shows 75 and pays 100, while 30 gives 75 for both.
    return {DMax(floor, Round(product)), Round(DMax(floor, Round(product * rules.waveBonusPaidTimes)))};
}

bool IsBossWave(int32_t waveIndexFromZero) {
    const EconomyRules& rules = Economy();
    const int32_t wave = waveIndexFromZero + 1;
    return wave >= rules.firstBossWave && (wave - rules.firstBossWave) % rules.bossEvery == 0;
}

}  // namespace volley

/*
 * Works out wave toughness, the clear bonus and the boss rhythm from the arguments alone, keeping
 * no state.
 */
#include "battlefield/wave_formulas.h"

#include <cmath>

#include "foundations/number_format.h"

namespace volley {

// Ball damage counts from level 10 on. Level 30 with damage 10: 155 + 576 = 731, held to 400, plus
// 40 and 45 makes 485.
int64_t AverageHp(int32_t level, int32_t ballDamage) {
    float a = std::trunc(static_cast<float>(level) * 5.f + 5.f);
    if (level >= 10) {
        float extra = static_cast<float>(level - 6) * static_cast<float>(level - 6);
        a += std::trunc(extra);
        float low = static_cast<float>(ballDamage * 4);
        float high = static_cast<float>(ballDamage * 40);
        a = std::trunc(a < low ? low : (a > high ? high : a));
    }
    return static_cast<int64_t>(a) + (level / 15) * 20 + (level / 30) * 45;
}

// Damage 3, fire rate 2.7 and level 4 give 3 * 2 * 2 * 4 = 48, so 75 is shown and 96 credited.
WaveClearBonus WaveClearBonusFor(const DecimalValue& ballDamage, float fireRate, int32_t level) {
    DecimalValue f = static_cast<int32_t>(std::trunc(fireRate));
    DecimalValue product = ballDamage * f * f * DecimalValue(level);
    return {DMax(75, Round(product)), Round(DMax(75, Round(product * 2)))};
}

bool IsBossWave(int32_t waveIndexFromZero) { return (waveIndexFromZero + 2) % 5 == 0; }

}  // namespace volley

#pragma once

#include <cstdint>

#include "foundations/decimal_value.h"

namespace volley {

// Toughness of the next wave from the player level and the ball damage.
int64_t AverageHp(int32_t level, int32_t ballDamage);

// The wave-clear bonus: the figure shown on the effect, and the (larger) one paid.
struct WaveClearBonus {
    DecimalValue shown;
    DecimalValue credited;
};
WaveClearBonus WaveClearBonusFor(const DecimalValue& ballDamage, float fireRate, int32_t level);

// The 4th wave of a visit and every 5th after it are boss waves.
bool IsBossWave(int32_t waveIndexFromZero);

}  // namespace volley

/*
 * Derives the bar's target, the level-up bonus, the cost of a lost block and the sinking speed
 * from a level or target, and reads the stored level they start from.
 */
#include "economy/level_progress.h"

#include <algorithm>

#include "economy/economy_rules.h"
#include "foundations/number_format.h"
#include "foundations/saved_keys.h"
#include "foundations/saved_values.h"
#include "platform/settings_store.h"

namespace volley {

int32_t BlocksToUpgrade(int32_t level) {
    const EconomyRules& rules = Economy();
    // The cap holds the growth alone, so the designed target tops out at 750 + 100 = 850. Level 15
    // needs 10×15 + 15×1 + 100 = 265 blocks.
    return std::min(rules.levelGoalGrowth.At(level), rules.levelGoalCap) + rules.levelGoalBase;
}

DecimalValue LevelUpBonus(int32_t newLevel) {
    const EconomyRules& rules = Economy();
    return DMax(DecimalValue(rules.levelUpBonusTimes) * DecPow(newLevel, 2), rules.levelUpBonusFloor);
}

int32_t BoundaryLossCost(int32_t allBlocksToUpgrade) {
    return static_cast<int32_t>(static_cast<float>(allBlocksToUpgrade) * 0.1f);
}

float BlockSpeedAt(int32_t level) {
    constexpr float kMinBlockStartSpeed = 0.15f;
    constexpr float kSpecialLevelMultiplier = 0.03f;
    constexpr int32_t kSpecialLevelNumber = 5;
    // The integer division adds a jump at every fifth level: level 9 gives 0.15 + 0.09 + 0.03 =
    // 0.27, level 10 gives 0.15 + 0.10 + 0.06 = 0.31.
    return kMinBlockStartSpeed + 0.01f * static_cast<float>(level) +
           kSpecialLevelMultiplier * static_cast<float>(level / kSpecialLevelNumber);
}

}  // namespace volley

namespace volley {

std::string LevelCaption(int32_t level) { return "LEVEL  " + std::to_string(level); }

int32_t StoredLevel() {
    return LoadSavedInt(platform::Settings(), SavedKeys::CURRENT_LEVEL, 1, saved_ranges::kPlayerLevel);
}

}  // namespace volley

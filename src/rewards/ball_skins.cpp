#include "rewards/ball_skins.h"

#include <cmath>

#include "foundations/number_format.h"
#include "foundations/saved_keys.h"
#include "foundations/saved_values.h"
#include "platform/settings_store.h"

namespace volley::ball_skins {

int32_t ActiveId() {
    return LoadSavedInt(platform::Settings(), SavedKeys::ACTIVE_BALL_ID, kStarterSkin, saved_ranges::kIndex);
}

bool IsOwned(int32_t skinId) {
    return LoadSavedInt(platform::Settings(), SavedKeys::IsBoughtBallSkin(skinId), 0, saved_ranges::kSwitch) == 1;
}

void MarkOwned(int32_t skinId) { platform::Settings().SetInt(SavedKeys::IsBoughtBallSkin(skinId), 1); }

void Select(int32_t skinId) { platform::Settings().SetInt(SavedKeys::ACTIVE_BALL_ID, skinId); }

DecimalValue Price(int32_t priceMultiplier, const DecimalValue& ballDamage, float fireRate, int32_t level) {
    // Only whole shots per second count: a rate of 2.5 prices like 2.
    const DecimalValue shots(static_cast<int64_t>(std::trunc(fireRate)));
    const DecimalValue atLevel(level);
    return DMax(DecimalValue(3500), Round(DecimalValue(priceMultiplier) * ballDamage * shots * atLevel * atLevel));
}

}  // namespace volley::ball_skins

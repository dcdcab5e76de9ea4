/*
 * Reads and writes skin ownership and selection directly in the settings store, keeping no copy,
 * and prices skins from the live boost shop's numbers.
 */
#include "rewards/ball_skins.h"

#include <cmath>

#include "foundations/number_format.h"
#include "foundations/saved_keys.h"
#include "foundations/saved_values.h"
#include "platform/settings_store.h"
#include "rewards/boost_shop_controller.h"

namespace volley::ball_skins {

int32_t ActiveId() {
    return LoadSavedInt(platform::Settings(), SavedKeys::ACTIVE_BALL_ID, kStarterSkin, saved_ranges::kIndex);
}

// Skin 0 is every player's from the first start, whatever the store says.
bool IsOwned(int32_t skinId) {
    return skinId == kStarterSkin ||
           LoadSavedInt(platform::Settings(), SavedKeys::IsBoughtBallSkin(skinId), 0, saved_ranges::kSwitch) == 1;
}

void MarkOwned(int32_t skinId) { platform::Settings().SetInt(SavedKeys::IsBoughtBallSkin(skinId), 1); }

// Ownership is not checked here; BallSelectButton does that before it calls.
void Select(int32_t skinId) { platform::Settings().SetInt(SavedKeys::ACTIVE_BALL_ID, skinId); }

PriceInputs ShopPriceInputs() {
    if (!BoostShopController::THIS) return {};
    const BoostShopController& shop = *BoostShopController::THIS;
    return {shop.ballDamage, shop.fireRate, shop.level};
}

DecimalValue Price(int32_t priceMultiplier, const PriceInputs& inputs) {
    // Only whole shots per second count: a rate of 2.5 prices like 2.
    const DecimalValue shots(static_cast<int64_t>(std::trunc(inputs.fireRate)));
    const DecimalValue level(inputs.level);
    // Multiplier 50 with damage 10, 2 shots and level 3 gives 50 x 10 x 2 x 9 = 9000. At level 1
    // the same skin comes to 1000, so the floor of 3500 applies.
    return DMax(DecimalValue(3500), Round(DecimalValue(priceMultiplier) * inputs.ballDamage * shots * level * level));
}

}  // namespace volley::ball_skins

#include "rewards/ball_skins.h"

#include <cmath>

#include "economy/upgrade_tracks.h"
#include "foundations/number_format.h"
#include "foundations/saved_keys.h"
#include "foundations/saved_values.h"
#include "platform/settings_store.h"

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

void Select(int32_t skinId) { platform::Settings().SetInt(SavedKeys::ACTIVE_BALL_ID, skinId); }

DecimalValue EstimatedBallDamage(const DecimalValue& d) {
    return (DecimalValue(1) + d) + (d / 4) * 2 + (d / 8) * 3 + (d / 15) * 15 + (d / 30) * 30 + (d / 60) * 45 +
           (d / 100) * 110;
}

PriceInputs SavedPriceInputs() {
    platform::SettingsStore& store = platform::Settings();
    PriceInputs inputs;
    inputs.ballDamage = EstimatedBallDamage(DecimalValue(LoadTrackLevel(store, TrackId::BallDamage)));
    inputs.fireRate = 2.f + 0.5f * static_cast<float>(LoadTrackLevel(store, TrackId::FireRate));
    inputs.level = LoadSavedInt(store, SavedKeys::CURRENT_LEVEL, 1, saved_ranges::kPlayerLevel);
    return inputs;
}

DecimalValue Price(int32_t priceMultiplier, const PriceInputs& inputs) {
    // Only whole shots per second count: a rate of 2.5 prices like 2.
    const DecimalValue shots(static_cast<int64_t>(std::trunc(inputs.fireRate)));
    const DecimalValue level(inputs.level);
    return DMax(DecimalValue(3500), Round(DecimalValue(priceMultiplier) * inputs.ballDamage * shots * level * level));
}

}  // namespace volley::ball_skins

#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "foundations/decimal_value.h"
#include "platform/settings_store.h"

namespace volley {

// The six things money buys, in the order the upgrade panel lists them.
enum class TrackId { BallCount, BallDamage, TapDamage, BallSpeed, OfflineIncome, FireRate };
inline constexpr std::array<TrackId, 6> kAllTracks{TrackId::BallCount, TrackId::BallDamage,   TrackId::TapDamage,
                                                  TrackId::BallSpeed, TrackId::OfflineIncome, TrackId::FireRate};

// Which label reads "MAX" once a track is at its top level.
enum class MaxShownOn { Price, Level, Never };

// What the code fixes of a track; its prices and values are the economy's (economy_rules.h).
struct TrackRules {
    TrackId id;
    std::string_view savedKey;
    MaxShownOn maxShownOn;
};

const TrackRules& RulesOf(TrackId track);

// Values a level gives.
int32_t MaxBallNumAt(int32_t level);
DecimalValue BallDamageAt(int32_t level);
DecimalValue TapDamageAt(int32_t level);
float BallSpeedAt(int32_t level);
int32_t OfflinePercentAt(int32_t level);
float FireRateAt(int32_t level);

// Price of the level after `level`.
DecimalValue NextLevelPrice(TrackId track, int32_t level);
bool AtMaxLevel(TrackId track, int32_t level);
// The highest level a save may hold: the max level, or for ball damage (which
// has none) the level where its price and damage still fit their types.
// Buying stops there too, so a saved level never reads back lower.
int32_t SavedTopLevel(TrackId track);
// The track's level from the store, through the checked saved-value path
// (foundations/saved_values.h): clamped to 0..SavedTopLevel, default 0.
int32_t LoadTrackLevel(platform::SettingsStore& store, TrackId track);
// The value label of a track ("12", "6.7 m/s", "15%", "2.5 /sec").
std::string ValueLabel(TrackId track, int32_t level);
std::string LevelLabel(int32_t level);  // "3 lv"

// Whether the buy button shows orange. Ball damage counts an equal total as
// affordable; the others show gray at equality, though buying succeeds then.
bool BuyButtonLit(TrackId track, const DecimalValue& price, const DecimalValue& money, int32_t level);

// Shortest plain decimal form of a float: 6.5, 2, 12.5.
std::string PlainNumber(float value);

}  // namespace volley

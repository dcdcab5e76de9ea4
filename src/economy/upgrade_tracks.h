#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "economy/upgrade_track_fields.h"
#include "foundations/decimal_value.h"
#include "foundations/saved_keys.h"
#include "platform/settings_store.h"

namespace volley {

// The six things money buys, in the order the upgrade panel lists them.
enum class TrackId { BallCount, BallDamage, TapDamage, BallSpeed, OfflineIncome, FireRate };

// Which label reads "MAX" once a track is at its top level.
enum class MaxShownOn { Price, Level, Never };

// How a track's value is counted: whole numbers (an int or a decimal field)
// from the economy's level steps, or fractions from its linear value.
enum class ValueKind { Count, Amount, Fraction };

// Everything the code fixes of a track, written once; its prices and values
// are the economy's (economy_rules.h, in this order).
struct TrackRules {
    TrackId id;
    std::string_view name;  // the buy button's after "upgrades.", the content file's, the bot's
    std::string_view savedKey;
    MaxShownOn maxShownOn;
    ValueKind kind;
    std::string_view unit;  // after the number of the value label
    // The track's fields, and their names as the state dumps show them.
    int32_t UpgradeTrackFields::*level;
    std::string_view levelName;
    DecimalValue UpgradeTrackFields::*price;
    std::string_view priceName;
    std::string_view valueName;
    int32_t UpgradeTrackFields::*count = nullptr;  // the value field of a Count track
    DecimalValue UpgradeTrackFields::*amount = nullptr;  // of an Amount track
    float UpgradeTrackFields::*fraction = nullptr;  // of a Fraction track
    platform::Ref<platform::UiText> UpgradeTrackFields::*priceLabel;
    platform::Ref<platform::UiText> UpgradeTrackFields::*valueLabel;
    // Ball damage lights its buy button at a total equal to the price; the
    // others only above it, though buying succeeds at equality.
    bool litAtEqualPrice = false;
};

namespace track_table {
using F = UpgradeTrackFields;
inline constexpr std::array<TrackRules, 6> kTracks{{
    {TrackId::BallCount, "maxBallNum", SavedKeys::MAX_BALL_NUM, MaxShownOn::Price, ValueKind::Count, "",
     &F::maxBallNumLevel, "maxBallNumLevel", &F::priceBallNum, "priceBallNum", "maxBallNum", &F::maxBallNum, nullptr,
     nullptr, &F::maxBallPrice, &F::maxBallPieces, false},
    {TrackId::BallDamage, "ballDamage", SavedKeys::BALL_DAMAGE, MaxShownOn::Never, ValueKind::Amount, "",
     &F::damageLevel, "damageLevel", &F::priceBallDamage, "priceBallDamage", "ballDamage", nullptr, &F::ballDamage,
     nullptr, &F::ballDamagePrice, &F::ballDamagePieces, true},
    {TrackId::TapDamage, "tapDamage", SavedKeys::TAP_DAMAGE, MaxShownOn::Price, ValueKind::Amount, "",
     &F::tapDamageLevel, "tapDamageLevel", &F::priceTapDamage, "priceTapDamage", "tapDamage", nullptr, &F::tapDamage,
     nullptr, &F::tapDamagePrice, &F::tapDamagePieces, false},
    {TrackId::BallSpeed, "ballSpeed", SavedKeys::BALL_SPEED, MaxShownOn::Price, ValueKind::Fraction, " m/s",
     &F::ballSpeedLevel, "ballSpeedLevel", &F::priceBallSpeed, "priceBallSpeed", "ballSpeed", nullptr, nullptr,
     &F::ballSpeed, &F::ballSpeedPrice, &F::ballSpeedPieces, false},
    {TrackId::OfflineIncome, "offline", SavedKeys::OFFLINE, MaxShownOn::Level, ValueKind::Count, "%",
     &F::offlineLevel, "offlineLevel", &F::priceOfflineEarning, "priceOfflineEarning", "offlinePercent",
     &F::offlinePercent, nullptr, nullptr, &F::offlinePrice, &F::offlinePercentText, false},
    {TrackId::FireRate, "fireRate", SavedKeys::FIRE_RATE, MaxShownOn::Price, ValueKind::Fraction, " /sec",
     &F::fireRateLevel, "fireRateLevel", &F::priceFireRate, "priceFireRate", "fireRate", nullptr, nullptr,
     &F::fireRate, &F::fireRatePrice, &F::fireRatePieces, false},
}};
}  // namespace track_table
using track_table::kTracks;

inline constexpr std::array<TrackId, 6> kAllTracks = [] {
    std::array<TrackId, 6> ids{};
    for (size_t i = 0; i < ids.size(); ++i) ids[i] = kTracks[i].id;
    return ids;
}();
inline constexpr std::array<std::string_view, 6> kTrackNames = [] {
    std::array<std::string_view, 6> names{};
    for (size_t i = 0; i < names.size(); ++i) names[i] = kTracks[i].name;
    return names;
}();

constexpr const TrackRules& RulesOf(TrackId track) { return kTracks[static_cast<size_t>(track)]; }
// The track of that name ("ballDamage"); none for an unknown name.
std::optional<TrackId> TrackNamed(std::string_view name);

// Values a level gives.
int32_t MaxBallNumAt(int32_t level);
DecimalValue BallDamageAt(int32_t level);
DecimalValue TapDamageAt(int32_t level);
float BallSpeedAt(int32_t level);
int32_t OfflinePercentAt(int32_t level);
float FireRateAt(int32_t level);
// Any track's value at a level, as a plain number.
double ValueAt(TrackId track, int32_t level);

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

// The track's value field on `fields` from its level field.
void SetTrackValue(UpgradeTrackFields& fields, TrackId track);

// Whether the buy button shows orange: affordable (litAtEqualPrice says how
// an equal total counts) or at the max level.
bool BuyButtonLit(TrackId track, const DecimalValue& price, const DecimalValue& money, int32_t level);

// Shortest plain decimal form of a float: 6.5, 2, 12.5.
std::string PlainNumber(float value);

}  // namespace volley

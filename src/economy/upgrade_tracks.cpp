#include "economy/upgrade_tracks.h"

#include <charconv>

#include "economy/economy_rules.h"
#include "foundations/number_format.h"
#include "foundations/saved_keys.h"
#include "foundations/saved_values.h"

namespace volley {
namespace {

constexpr std::array<TrackRules, 6> kRules{{
    {TrackId::BallCount, SavedKeys::MAX_BALL_NUM, MaxShownOn::Price},
    {TrackId::BallDamage, SavedKeys::BALL_DAMAGE, MaxShownOn::Never},
    {TrackId::TapDamage, SavedKeys::TAP_DAMAGE, MaxShownOn::Price},
    {TrackId::BallSpeed, SavedKeys::BALL_SPEED, MaxShownOn::Price},
    {TrackId::OfflineIncome, SavedKeys::OFFLINE, MaxShownOn::Level},
    {TrackId::FireRate, SavedKeys::FIRE_RATE, MaxShownOn::Price},
}};

const TrackEconomy& EconomyOf(TrackId track) { return Economy().tracks[static_cast<size_t>(track)]; }

// Ball damage 5.7 million and its next price 1.5e20: far beyond any player,
// well inside the 32-bit wave arithmetic (damage × 40) and the decimal type.
constexpr int32_t kBallDamageTopLevel = 1'000'000;

}  // namespace

const TrackRules& RulesOf(TrackId track) { return kRules[static_cast<size_t>(track)]; }

int32_t MaxBallNumAt(int32_t level) { return EconomyOf(TrackId::BallCount).steps.At(level); }

DecimalValue BallDamageAt(int32_t level) { return EconomyOf(TrackId::BallDamage).steps.At(level); }

DecimalValue TapDamageAt(int32_t level) { return EconomyOf(TrackId::TapDamage).steps.At(level); }

float BallSpeedAt(int32_t level) { return EconomyOf(TrackId::BallSpeed).linear.At(level); }

int32_t OfflinePercentAt(int32_t level) { return EconomyOf(TrackId::OfflineIncome).steps.At(level); }

float FireRateAt(int32_t level) { return EconomyOf(TrackId::FireRate).linear.At(level); }

DecimalValue NextLevelPrice(TrackId track, int32_t level) { return EconomyOf(track).NextLevelPrice(level); }

bool AtMaxLevel(TrackId track, int32_t level) {
    const auto& max = EconomyOf(track).maxLevel;
    return max.has_value() && level >= *max;
}

int32_t SavedTopLevel(TrackId track) { return EconomyOf(track).maxLevel.value_or(kBallDamageTopLevel); }

int32_t LoadTrackLevel(platform::SettingsStore& store, TrackId track) {
    return LoadSavedInt(store, RulesOf(track).savedKey, 0, SavedRange{0, SavedTopLevel(track)});
}

std::string PlainNumber(float value) {
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return error == std::errc() ? std::string(buffer, end) : std::to_string(value);
}

std::string ValueLabel(TrackId track, int32_t level) {
    switch (track) {
        case TrackId::BallCount: return std::to_string(MaxBallNumAt(level));
        case TrackId::BallDamage: return BallDamageAt(level).ToString();
        case TrackId::TapDamage: return TapDamageAt(level).ToString();
        case TrackId::BallSpeed: return PlainNumber(BallSpeedAt(level)) + " m/s";
        case TrackId::OfflineIncome: return std::to_string(OfflinePercentAt(level)) + "%";
        case TrackId::FireRate: return PlainNumber(FireRateAt(level)) + " /sec";
    }
    return {};
}

std::string LevelLabel(int32_t level) { return std::to_string(level) + " lv"; }

bool BuyButtonLit(TrackId track, const DecimalValue& price, const DecimalValue& money, int32_t level) {
    if (track == TrackId::BallDamage) return !(price > money);
    return price < money || AtMaxLevel(track, level);
}

}  // namespace volley

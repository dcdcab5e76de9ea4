/*
 * Holds the rules and formulas of the six upgrade tracks: what a level gives, what the next one
 * costs and how both read as text. One table supplies the base price, saved key and top level, and
 * the price, limit and loading functions look it up there. The functions keep no state, so callers
 * pass in the level and the money.
 */
#include "economy/upgrade_tracks.h"

#include <charconv>

#include "foundations/number_format.h"
#include "foundations/saved_keys.h"
#include "foundations/saved_values.h"

namespace volley {
namespace {

// RulesOf indexes this table by the enum's number, so the rows must stay in the order of TrackId.
constexpr std::array<TrackRules, 6> kRules{{
    {TrackId::BallCount, SavedKeys::MAX_BALL_NUM, 60, 45, MaxShownOn::Price},
    {TrackId::BallDamage, SavedKeys::BALL_DAMAGE, 150, std::nullopt, MaxShownOn::Never},
    {TrackId::TapDamage, SavedKeys::TAP_DAMAGE, 50, 100, MaxShownOn::Price},
    {TrackId::BallSpeed, SavedKeys::BALL_SPEED, 500, 15, MaxShownOn::Price},
    {TrackId::OfflineIncome, SavedKeys::OFFLINE, 750, 15, MaxShownOn::Level},
    {TrackId::FireRate, SavedKeys::FIRE_RATE, 50, 21, MaxShownOn::Price},
}};

// Ball damage 5.7 million and its next price 1.5e20: far beyond any player,
// well inside the 32-bit wave arithmetic (damage × 40) and the decimal type.
constexpr int32_t kBallDamageTopLevel = 1'000'000;

}  // namespace

const TrackRules& RulesOf(TrackId track) { return kRules[static_cast<size_t>(track)]; }

int32_t MaxBallNumAt(int32_t level) { return level + 10; }

DecimalValue BallDamageAt(int32_t level) {
    int32_t l = level;
    // The integer divisions drop their remainders, so each term jumps at multiples of its divisor.
    // Level 14 gives 1 + 14 + 6 + 3 = 24, and level 15 gives 1 + 15 + 6 + 3 + 15 = 40.
    return 1 + l + 2 * (l / 4) + 3 * (l / 8) + 15 * (l / 15) + 30 * (l / 30) + 45 * (l / 60) + 110 * (l / 100);
}

DecimalValue TapDamageAt(int32_t level) { return level + level / 4 + 1; }

float BallSpeedAt(int32_t level) { return static_cast<float>(level) / 5.f + 6.5f; }

int32_t OfflinePercentAt(int32_t level) { return 5 * level; }

float FireRateAt(int32_t level) { return 0.5f * static_cast<float>(level) + 2.f; }

DecimalValue NextLevelPrice(TrackId track, int32_t level) {
    DecimalValue base = RulesOf(track).basePrice;
    DecimalValue next = level + 1;
    switch (track) {
        case TrackId::BallCount: return base * DecPow(next, 3) / 2;
        case TrackId::BallDamage: return base * DecPow(next, 3);
        case TrackId::TapDamage: {
            DecimalValue price = base * DecPow(next, 2) + base / 2 * DecPow(level, 2);
            // From level 11 the first term counts twice: level 10 costs 6050 + 2500 = 8550, level
            // 11 costs 7200 + 3025 + 7200 = 17425.
            if (level > 10) price += base * DecPow(next, 2);
            return price;
        }
        case TrackId::BallSpeed: return base * DecPow(next, 4);
        case TrackId::OfflineIncome: return base * DecPow(next, 6);
        case TrackId::FireRate: return base * DecPow(next, 4);
    }
    return base;
}

bool AtMaxLevel(TrackId track, int32_t level) {
    const auto& max = RulesOf(track).maxLevel;
    return max.has_value() && level >= *max;
}

int32_t SavedTopLevel(TrackId track) { return RulesOf(track).maxLevel.value_or(kBallDamageTopLevel); }

int32_t LoadTrackLevel(platform::SettingsStore& store, TrackId track) {
    return LoadSavedInt(store, RulesOf(track).savedKey, 0, SavedRange{0, SavedTopLevel(track)});
}

std::string PlainNumber(float value) {
    char buffer[32];
    // Fixed format without a precision gives the shortest digits that read back as the same float,
    // with no exponent. A value too long for the buffer falls back to std::to_string.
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
    // The max-level test keeps a finished track orange whatever the money is.
    return price < money || AtMaxLevel(track, level);
}

}  // namespace volley

/*
 * Answers what a track's level is worth, what the next one costs and how both read on screen. The
 * answers draw on two tables indexed by the TrackId number: the fixed rules in kTracks and the
 * economy's figures. Compile-time checks hold the rules table to the order and field pairing that
 * the lookups count on. Count and Amount tracks take their values from the level steps, Fraction
 * tracks from the linear value.
 */
#include "economy/upgrade_tracks.h"

#include <charconv>

#include "economy/economy_rules.h"
#include "foundations/number_format.h"
#include "foundations/saved_keys.h"
#include "foundations/saved_values.h"

namespace volley {
namespace {

// The table's rows stand in TrackId order, so a track's row is found by its number.
constexpr bool InIdOrder() {
    for (size_t i = 0; i < kTracks.size(); ++i) {
        // RulesOf indexes by the enum's number without a search, so two swapped rows would hand
        // each track the other's fields.
        if (static_cast<size_t>(kTracks[i].id) != i) return false;
    }
    return true;
}
static_assert(InIdOrder());

// Each row names the one value field its kind is set through.
constexpr bool ValueFieldsMatchKinds() {
    for (const TrackRules& track : kTracks) {
        const bool count = track.count != nullptr, amount = track.amount != nullptr, fraction = track.fraction != nullptr;
        // The bools add up as 0 or 1, so the sum counts the fields set. With exactly one set,
        // checking count and amount settles fraction too: a Fraction row that names a count field
        // fails, as count is true where its kind says false.
        if (count + amount + fraction != 1) return false;
        if (count != (track.kind == ValueKind::Count) || amount != (track.kind == ValueKind::Amount)) return false;
    }
    return true;
}
static_assert(ValueFieldsMatchKinds());

// No two tracks share a level, price or label field.
constexpr bool FieldsApart() {
    for (size_t i = 0; i < kTracks.size(); ++i) {
        // Starting at i + 1 compares each pair once, 15 pairs for six rows, and never a row with
        // itself. Names and saved keys must differ too: with a shared key, two tracks would
        // overwrite each other's level.
        for (size_t j = i + 1; j < kTracks.size(); ++j) {
            const TrackRules &a = kTracks[i], &b = kTracks[j];
            if (a.level == b.level || a.price == b.price || a.priceLabel == b.priceLabel || a.valueLabel == b.valueLabel ||
                a.name == b.name || a.savedKey == b.savedKey)
                return false;
        }
    }
    return true;
}
static_assert(FieldsApart());

const TrackEconomy& EconomyOf(TrackId track) { return Economy().tracks[static_cast<size_t>(track)]; }

// Ball damage 5.7 million and its next price 1.5e20: far beyond any player,
// well inside the 32-bit wave arithmetic (damage × 40) and the decimal type.
constexpr int32_t kBallDamageTopLevel = 1'000'000;

}  // namespace

std::optional<TrackId> TrackNamed(std::string_view name) {
    for (const TrackRules& track : kTracks) {
        if (track.name == name) return track.id;
    }
    return std::nullopt;
}

int32_t MaxBallNumAt(int32_t level) { return EconomyOf(TrackId::BallCount).steps.At(level); }

DecimalValue BallDamageAt(int32_t level) { return EconomyOf(TrackId::BallDamage).steps.At(level); }

DecimalValue TapDamageAt(int32_t level) { return EconomyOf(TrackId::TapDamage).steps.At(level); }

float BallSpeedAt(int32_t level) { return EconomyOf(TrackId::BallSpeed).linear.At(level); }

int32_t OfflinePercentAt(int32_t level) { return EconomyOf(TrackId::OfflineIncome).steps.At(level); }

float FireRateAt(int32_t level) { return EconomyOf(TrackId::FireRate).linear.At(level); }

double ValueAt(TrackId track, int32_t level) {
    if (RulesOf(track).kind == ValueKind::Fraction) return EconomyOf(track).linear.At(level);
    return EconomyOf(track).steps.At(level);
}

void SetTrackValue(UpgradeTrackFields& fields, TrackId track) {
    const TrackRules& rules = RulesOf(track);
    const TrackEconomy& economy = EconomyOf(track);
    const int32_t level = fields.*rules.level;
    // Only the pointer that matches the kind is non-null, as ValueFieldsMatchKinds checks, so each
    // case may write through its own pointer and no other.
    switch (rules.kind) {
        case ValueKind::Count: fields.*rules.count = economy.steps.At(level); return;
        case ValueKind::Amount: fields.*rules.amount = DecimalValue(economy.steps.At(level)); return;
        case ValueKind::Fraction: fields.*rules.fraction = economy.linear.At(level); return;
    }
}

DecimalValue NextLevelPrice(TrackId track, int32_t level) { return EconomyOf(track).NextLevelPrice(level); }

bool AtMaxLevel(TrackId track, int32_t level) {
    const auto& max = EconomyOf(track).maxLevel;
    // A track without a max level is never at its max, however high the level.
    return max.has_value() && level >= *max;
}

int32_t SavedTopLevel(TrackId track) { return EconomyOf(track).maxLevel.value_or(kBallDamageTopLevel); }

int32_t LoadTrackLevel(platform::SettingsStore& store, TrackId track) {
    return LoadSavedInt(store, RulesOf(track).savedKey, 0, SavedRange{0, SavedTopLevel(track)});
}

std::string PlainNumber(float value) {
    char buffer[32];
    // Given no precision, to_chars writes the fewest digits that read back as the same float, and
    // fixed rules out an exponent. It adds no terminating zero, hence the string built from a
    // pointer range. A value such as 1e38 needs 39 digits, does not fit the 32 bytes and falls
    // back to to_string.
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return error == std::errc() ? std::string(buffer, end) : std::to_string(value);
}

std::string ValueLabel(TrackId track, int32_t level) {
    const TrackRules& rules = RulesOf(track);
    const TrackEconomy& economy = EconomyOf(track);
    switch (rules.kind) {
        case ValueKind::Count: return std::to_string(economy.steps.At(level)) + std::string(rules.unit);
        case ValueKind::Amount: return DecimalValue(economy.steps.At(level)).ToString() + std::string(rules.unit);
        case ValueKind::Fraction: return PlainNumber(economy.linear.At(level)) + std::string(rules.unit);
    }
    return {};
}

std::string LevelLabel(int32_t level) { return std::to_string(level) + " lv"; }

bool BuyButtonLit(TrackId track, const DecimalValue& price, const DecimalValue& money, int32_t level) {
    // With price and money both 100, !(price > money) holds and lights ball damage, while price <
    // money fails and leaves the other tracks gray.
    const bool affordable = RulesOf(track).litAtEqualPrice ? !(price > money) : price < money;
    return affordable || AtMaxLevel(track, level);
}

}  // namespace volley

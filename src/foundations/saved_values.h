#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "foundations/decimal_value.h"
#include "foundations/saved_keys.h"
#include "platform/settings_store.h"

namespace volley {

// The one checked path for every saved value. Whatever a settings file holds
// (a value out of range, a negative amount, a text where a number belongs, a
// blob), these reads give the game something it can play with, never stop it
// from starting, and never lose what was stored:
// - an absent key reads as the caller's default, silently;
// - a value of the other kind is converted where it can be (the text "12" is
//   the number 12, the integer 5000 is money 5000);
// - anything else the game cannot use as stored is logged once with its key
//   and the value used instead, and its stored form is kept in
//   <key>_DAMAGED before the game overwrites the key.
// Track levels go through LoadTrackLevel (economy/upgrade_tracks.h), which
// passes each track's own top.

// The values a saved integer may take, both ends included, and what a stored
// number outside them reads as.
struct SavedRange {
    enum class Outside {
        // The nearer end: a level above its top plays at the top.
        NearestEnd,
        // The caller's default: a count no play could reach says nothing of
        // how many the player really has, so it is not taken as the most.
        Default,
    };
    int32_t min;
    int32_t max;
    Outside outside = Outside::NearestEnd;
};

namespace saved_ranges {
// Switches compared with one value ("SOUND" == 1 is muted, "IS_GAME_RATED",
// "QUEST_COLLECTED_", "IS_BOUGHT_BALL_SKIN_" == 1): any other number simply
// means the other state, so every number is in range.
inline constexpr SavedRange kSwitch{INT32_MIN, INT32_MAX};
// Owned boosts, destroyed blocks, quest progress: room left for adding to
// them. A count outside reads as 0 (the default of every count).
inline constexpr SavedRange kCount{0, 1'000'000'000, SavedRange::Outside::Default};
// "CURRENT_LEVEL": level-up needs hundreds of blocks a level, so no player
// comes near the top, and the per-level formulas stay in 32 bits below it.
inline constexpr SavedRange kPlayerLevel{1, 10'000};
// A list position such as "ACTIVE_BALL_ID"; the caller checks it against its list.
inline constexpr SavedRange kIndex{0, 1'000'000};
}  // namespace saved_ranges

// A saved integer, within `range`. The default is returned as given, also
// when it lies outside the range ("CURRENT_LEVEL" reads 0 for block speed).
// A stored number outside the range reads as range.outside says.
int32_t LoadSavedInt(platform::SettingsStore& store, std::string_view key, int32_t defaultValue, SavedRange range);

// A saved text; an integer reads as its digits. nullopt when absent. A text
// the caller's parser then refuses goes to KeepDamaged.
std::optional<std::string> LoadSavedText(platform::SettingsStore& store, std::string_view key);

// Reads a stored money text ("MONEY" unless told). An absent key reads as 0,
// an integer as that amount. A text that does not parse, or an amount below
// 0, reads as 0 and is kept aside.
DecimalValue LoadMoney(platform::SettingsStore& store, std::string_view key = SavedKeys::MONEY);

// Logs that `key` held `stored` (which the game cannot use: `problem`) and
// that `used` is played instead, and keeps `stored` in DamagedCopyKey(key).
// The first damaged text is the one kept: it is the oldest evidence of what
// the player had. The same text again is not logged again, so several
// classes may read the same key on start.
void KeepDamaged(platform::SettingsStore& store, std::string_view key, const std::string& stored,
                 std::string_view problem, std::string_view used);

// Where a damaged value of `key` is kept (SavedKeys::MONEY_DAMAGED for "MONEY").
std::string DamagedCopyKey(std::string_view key);

}  // namespace volley

#pragma once

#include <string_view>

#include "foundations/decimal_value.h"
#include "foundations/saved_keys.h"
#include "platform/settings_store.h"

namespace volley {

// Reads a stored money text ("MONEY" unless told). An absent key reads as 0.
// A text that does not parse reads as 0 and is logged as an error; it is
// also copied to <key>_DAMAGED (SavedKeys::MONEY_DAMAGED for "MONEY") before
// the game overwrites the key, so the player's money can still be recovered
// by hand. The first damaged text is the one kept: later loads of the same
// text only return 0, and a different damaged text is logged but leaves the
// kept copy alone.
DecimalValue LoadMoney(platform::SettingsStore& store, std::string_view key = SavedKeys::MONEY);

// Where LoadMoney keeps a damaged text of `key`.
std::string DamagedCopyKey(std::string_view key);

}  // namespace volley

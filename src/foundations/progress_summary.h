#pragma once

#include <cstdint>

#include "foundations/decimal_value.h"
#include "platform/settings_store.h"

namespace volley {

// What a saved state holds at a glance, for a player about to replace one
// with another: the player level and the money, read as the game reads them.
struct ProgressSummary {
    int32_t level = 1;
    DecimalValue money;
};

ProgressSummary SummariseProgress(platform::SettingsStore& store);

}  // namespace volley

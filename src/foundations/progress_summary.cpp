/*
 * Reads level and money through the checked loaders, which may write a _DAMAGED copy into the
 * store.
 */
#include "foundations/progress_summary.h"

#include "foundations/saved_keys.h"
#include "foundations/saved_values.h"

namespace volley {

ProgressSummary SummariseProgress(platform::SettingsStore& store) {
    return {LoadSavedInt(store, SavedKeys::CURRENT_LEVEL, 1, saved_ranges::kPlayerLevel), LoadMoney(store)};
}

}  // namespace volley

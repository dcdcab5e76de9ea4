/*
 * Shows the saved money and level and keeps them current by polling the store. OnEnable draws both
 * at once and starts KeepFresh, which calls Refresh at a fixed real-time interval.
 */
#include "shell/hud/saved_progress_labels.h"

#include "economy/level_progress.h"
#include "economy/money_labels.h"
#include "foundations/saved_keys.h"
#include "foundations/saved_values.h"
#include "platform/settings_store.h"
#include "widgets/scene_widgets.h"

namespace volley::shell {

void SavedProgressLabels::OnEnable() {
    // Makes the next Refresh write both labels even if the values equal the last ones shown.
    shownOnce_ = false;
    Refresh();
    StartRoutine(KeepFresh());
}

// Only a changed text is parsed again, so a damaged one is reported once.
void SavedProgressLabels::Refresh() {
    platform::SettingsStore& store = platform::Settings();
    // The raw text is compared, not the parsed amount; with nothing saved it counts as "0".
    std::string stored = LoadSavedText(store, SavedKeys::MONEY).value_or("0");
    if (!shownOnce_ || stored != shownMoney_) {
        std::string plain;
        PrintMoneyTexts(LoadMoney(store), moneyText, moneySuffixText, plain);
        shownMoney_ = std::move(stored);
    }
    const int level = StoredLevel();
    if (!shownOnce_ || level != shownLevel_) {
        SetLabel(levelText, LevelCaption(level));
        shownLevel_ = level;
    }
    shownOnce_ = true;
}

platform::Routine SavedProgressLabels::KeepFresh() {
    while (true) {
        co_await platform::WaitRealSeconds{kRefreshSeconds};
        Refresh();
    }
}

}  // namespace volley::shell

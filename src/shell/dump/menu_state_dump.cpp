/*
 * Builds the menu's snapshot from two sources: progress comes from the settings store, and the
 * pages of dialogs come from the controllers found in the world. MenuStateDump creates the object
 * with scene and clock, and the helpers add to it in turn. Stored progress and sound are always
 * written, while the menu and save-transfer keys depend on their controller being found. AddSound
 * stands apart because it works with or without a live sound manager.
 */
#include "shell/dump/menu_state_dump.h"

#include <nlohmann/json.hpp>

#include "economy/level_progress.h"
#include "economy/upgrade_tracks.h"
#include "engine/game_api.h"
#include "foundations/number_format.h"
#include "foundations/saved_keys.h"
#include "foundations/saved_values.h"
#include "platform/settings_store.h"
#include "shell/panels/tutorial_controller.h"
#include "shell/scenes/menu_controller.h"
#include "shell/scenes/save_transfer_panels.h"
#include "widgets/scene_widgets.h"
#include "widgets/sound_manager.h"

namespace volley::shell {
namespace {

using nlohmann::json;

void AddStoredProgress(json& state) {
    platform::SettingsStore& store = platform::Settings();
    // The labels are worked out from the stored amount, not read off the screen, so a label the
    // menu failed to update would not show here.
    const MoneyLabels labels = MoneyLabelsFor(LoadMoney(store));
    state["money"] = LoadMoney(store).ToString();
    state["moneyText"] = labels.full;
    state["moneySuffixText"] = labels.shortForm;
    state["level"] = StoredLevel();
    // Uses the same level keys as the game scene's dump, so one reader can follow a track through
    // both scenes.
    for (const TrackRules& track : kTracks) state[std::string(track.levelName)] = LoadTrackLevel(store, track.id);
}

void AddMenu(json& state, const MenuController& menu) {
    const std::optional<float> loading = menu.LoadingValue();
    // Both arms are wrapped as json because a conditional needs one common type; null means no
    // loading is under way.
    state["loadingProgress"] = loading ? json(*loading) : json(nullptr);
    // The outer panel decides whether there is a page at all, and the success panel inside the
    // test only which one. A closed dialog gives null even if the success panel is still marked as
    // shown.
    if (IsShown(menu.ResetPanel)) state["resetPage"] = IsShown(menu.ResetSuccessPanel) ? "success" : "offer";
    else state["resetPage"] = nullptr;
}

// Only while one of the two cards is open: a save code is long.
void AddSaveTransfer(json& state, const SaveTransferPanels& transfer) {
    // An empty code means its card is closed, and the key is then left out instead of being
    // written empty.
    if (!transfer.ShownCode().empty()) state["saveCode"] = transfer.ShownCode();
    if (std::optional<std::string> page = transfer.ImportPage()) {
        state["importPage"] = *page;
        state["importMessage"] = transfer.ImportMessage();
    }
}

}  // namespace

void AddSound(json& state) {
    // The live manager wins over the stored switch. Without one, the saved number is read with kOn
    // as the fallback, and any result other than kMuted counts as on.
    state["sound"] = SoundManager::_instance ? SoundManager::_instance->hasSound
                                             : LoadSavedInt(platform::Settings(), SavedKeys::SOUND, SoundManager::kOn,
                                                            saved_ranges::kSwitch) != SoundManager::kMuted;
}

json MenuStateDump(platform::Engine& engine) {
    json state{
        {"scene", engine.Scenes().ActiveScene()},
        {"frame", engine.Clock().FrameCount()},
        {"timeScale", engine.Clock().TimeScale()},
        {"objects", engine.GetWorld().ObjectCount()},
    };
    AddStoredProgress(state);
    AddSound(state);
    if (auto menu = engine.GetWorld().FindFirst<MenuController>(true)) AddMenu(state, *menu);
    if (auto transfer = engine.GetWorld().FindFirst<SaveTransferPanels>(true)) AddSaveTransfer(state, *transfer);
    auto tutorial = engine.GetWorld().FindFirst<TutorialController>(true);
    state["tutorialPage"] = tutorial ? json(tutorial->i) : json(nullptr);
    return state;
}

}  // namespace volley::shell

/*
 * Runs the main menu's actions: starting the game scene with a progress bar, opening links and
 * panels, and wiping saved data. Loading is a routine that polls the background load once a frame
 * and hands a failure to a second routine, with loading_ guarding both. A wipe reloads the menu
 * and leaves a saved flag, which the new menu's OnStart turns into the success page.
 */
#include "shell/scenes/menu_controller.h"

#include <algorithm>

#include "engine/game_api.h"
#include "engine/game_object.h"
#include "engine/ui/ui_slider.h"
#include "engine/ui/ui_text.h"
#include "foundations/saved_values.h"
#include "platform/link_opener.h"
#include "platform/log.h"
#include "platform/settings_store.h"
#include "widgets/scene_widgets.h"

namespace volley {

void MenuController::OnStart() {
    platform::SettingsStore& store = platform::Settings();
    if (LoadSavedInt(store, kResetKey, 0, saved_ranges::kSwitch) != 1) return;
    // Cleared and saved before the page shows, so the next menu start doesn't announce the same
    // reset again.
    store.SetInt(kResetKey, 0);
    store.Save();
    ShowPage(true);
}

void MenuController::OpenTutorial() { SetShown(tutorialPanel, true); }

void MenuController::LoadGameScene() {
    if (loading_) return;
    loading_ = true;
    SetLabel(loadingError, "");
    SetShown(Loading, true);
    StartRoutine(LoadAsyncScene(gameSceneName));
}

std::optional<float> MenuController::LoadingValue() const {
    if (!loading_ || !LoadingSlider) return std::nullopt;
    return LoadingSlider->Value();
}

platform::Routine MenuController::LoadAsyncScene(std::string sceneName) {
    if (LoadingSlider) LoadingSlider->SetValue(0);
    std::shared_ptr<const platform::SceneLoadProgress> load = platform::Scenes::LoadInBackground(sceneName);
    while (!load->done) {
        // Progress of 0.9 already fills the bar: 0.45 gives 50, and anything from 0.9 up is
        // clamped to 100.
        if (LoadingSlider) LoadingSlider->SetValue(std::clamp(load->progress / 0.9f, 0.f, 1.f) * 100);
        co_await platform::NextFrame{};
    }
    // On success loading_ stays true, so PLAY remains blocked; only ShowLoadError clears it, after
    // its message has been up for kErrorSeconds.
    if (load->failed) StartRoutine(ShowLoadError(load->error));
}

platform::Routine MenuController::ShowLoadError(std::string error) {
    SetLabel(loadingError, std::move(error));
    co_await platform::WaitRealSeconds{kErrorSeconds};
    SetShown(Loading, false);
    loading_ = false;
}

void MenuController::GoToPrivacyPolicy() {
    if (!platform::OpenLink(privacyPolicyLink)) platform::Log::Line("could not open the privacy policy");
}

void MenuController::GoToMakerPage() {
    if (!platform::OpenLink(makerPageLink)) platform::Log::Line("could not open the maker's page");
}

void MenuController::ResetGameData() {
    // The wipe waits until the menu is gone, so nothing of it (a quest
    // saving its progress as it goes) writes old data back; then it is one
    // commit: a crash leaves the old data or the wiped store with the flag.
    platform::Scenes::LoadNow("Menu", [] {
        platform::SettingsStore& store = platform::Settings();
        store.DeleteAll();
        // Has to follow DeleteAll, which would otherwise erase the flag too.
        store.SetInt(kResetKey, 1);
        store.Save();
    });
}

void MenuController::OfferReset() { ShowPage(false); }

void MenuController::CloseResetPanel() { SetShown(ResetPanel, false); }

void MenuController::ShowPage(bool success) {
    SetShown(ResetOfferPanel, !success);
    SetShown(ResetSuccessPanel, success);
    SetShown(ResetPanel, true);
}

}  // namespace volley

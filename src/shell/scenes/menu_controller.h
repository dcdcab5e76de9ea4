#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/component.h"

namespace volley::platform {
class UiSlider;
class UiText;
struct SceneLoadProgress;
}  // namespace volley::platform

namespace volley {

// The main menu's operations: PLAY with the loading bar, the tutorial, the
// two links, and wiping all saved data with a one-time success page on the
// reloaded menu.
class MenuController : public platform::Behaviour<MenuController> {
public:
    std::string gameSceneName = "Game";
    platform::ObjectRef QuestPanel;
    platform::ObjectRef MenuBoostShop;
    platform::ObjectRef ResetPanel;
    platform::ObjectRef ResetOfferPanel;
    platform::ObjectRef ResetSuccessPanel;
    platform::ObjectRef Loading;
    platform::ObjectRef tutorialPanel;
    platform::Ref<platform::UiSlider> LoadingSlider;  // 0..100
    std::string privacyPolicyLink;
    std::string makerPageLink;
    std::string makerIosPageLink;  // kept for the iOS build; not opened here
    // Where a failed load says why, on the loading panel.
    platform::Ref<platform::UiText> loadingError;
    void MapHandles(const platform::CloneMap& map) override {
        map(QuestPanel, MenuBoostShop, ResetPanel, ResetOfferPanel, ResetSuccessPanel, Loading, tutorialPanel,
            LoadingSlider, loadingError);
    }

    // How long a failed load's message stays before the menu is back.
    static constexpr double kErrorSeconds = 3;
    static constexpr const char* kResetKey = "IsGameReset";

    void OnStart() override;

    void OpenTutorial();
    // A second press while a load runs starts nothing.
    void LoadGameScene();
    void GoToPrivacyPolicy();
    void GoToMakerPage();
    void ResetGameData();

    // The reset dialog's pages, for the scene's controls.
    void OfferReset();
    void CloseResetPanel();

    bool IsLoading() const { return loading_; }
    // The bar's value while a load runs.
    std::optional<float> LoadingValue() const;

private:
    platform::Routine LoadAsyncScene(std::string sceneName);
    platform::Routine ShowLoadError(std::string error);
    void ShowPage(bool success);

    bool loading_ = false;
};

}  // namespace volley

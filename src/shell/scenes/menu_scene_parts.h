#pragma once

#include <string>

#include "engine/object_ref.h"
#include "engine/ui/ui_builder.h"
#include "shell/content/game_content.h"

namespace volley {
class MenuController;
class SoundManager;
class SettingsButton;
class UpgradeController;
class BoostShopController;
}  // namespace volley

namespace volley::shell {

class SaveTransferPanels;

// The menu's top band, canvas units: panels hang below it.
inline constexpr float kMenuTopBand = 190;

// What the menu scene's builders share: the scene's controllers, made first,
// and the layers of its interface, back to front.
struct MenuSceneParts {
    platform::World& world;
    const GameContent& content;
    platform::UiBuilder& ui;
    platform::Ref<MenuController> menu{};
    platform::Ref<SoundManager> sound{};
    platform::Ref<UpgradeController> upgrades{};
    platform::Ref<SettingsButton> settings{};
    platform::Ref<BoostShopController> boostShop{};
    platform::Ref<SaveTransferPanels> saveTransfer{};
    platform::ObjectRef canvas{};
    // The main screen's buttons and labels, which the splash reveals.
    platform::ObjectRef home{};
    // Panels sit below the top band, so the money stays in sight.
    platform::ObjectRef panelArea{};
    platform::ObjectRef upgradesButton{};
    platform::ObjectRef homeButtons{};  // PLAY, UPGRADES and the shop buttons
    float homeGap = 0;  // between the top band, the title and the buttons
    platform::ObjectRef splash{};  // empty when the menu opens without one
    // Money pair of the top band.
    platform::Ref<platform::UiText> moneyText{};
    platform::Ref<platform::UiText> moneySuffixText{};
};

// Gives a button its stable id ("menu.play") and returns it.
platform::ObjectRef WithButtonId(platform::ObjectRef button, std::string id);

// The main screen: top band (tutorial, money, settings), title and level,
// PLAY, UPGRADES and the shop buttons, the version label.
void BuildMenuHome(MenuSceneParts& parts);
// The boost shop, quests and ball-shop panels of the game scene, here with
// get buttons only, under the top band.
void BuildRewardPanels(MenuSceneParts& parts);
// The settings panel behind the gear, with the sound switch, the links and reset.
void BuildSettingsPanel(MenuSceneParts& parts);
// The save code's two cards: EXPORT's code with COPY, IMPORT's check and confirmation.
void BuildSaveTransferPanels(MenuSceneParts& parts);
// The reset dialog: the confirmation page and the success page.
void BuildResetDialog(MenuSceneParts& parts);
// The upgrade screen, the same card as the game scene's upgrade panel.
void BuildUpgradeScreen(MenuSceneParts& parts);
// The paged tutorial.
void BuildTutorialPages(MenuSceneParts& parts);
// The loading panel: the "LOADING" label, the bar and the error line.
void BuildLoadingPanel(MenuSceneParts& parts);
// The logo card shown for the first seconds of a run.
void BuildSplash(MenuSceneParts& parts);

}  // namespace volley::shell

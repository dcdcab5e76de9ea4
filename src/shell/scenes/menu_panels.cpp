/*
 * Builds the menu's settings, save transfer, reset, upgrade, reward and loading panels as trees of
 * UI objects. The builders share one MenuSceneParts: they read the controllers and layers already
 * stored there, then hand panel roots, pages and labels back to those controllers, which show and
 * fill them later. So the controllers, the canvas and, for the panels that hang on it, panelArea
 * must be set before a builder runs. Button callbacks copy the handles they need and never capture
 * the parts, which are a local of the scene builder and gone by the first click.
 */
#include <string>

#include "economy/upgrade_controller.h"
#include "engine/game_object.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_slider.h"
#include "engine/ui/ui_text.h"
#include "platform/render/picture_painter.h"
#include "shell/look/hud_kit.h"
#include "shell/look/settings_button.h"
#include "shell/panels/ball_shop_panel.h"
#include "shell/panels/boost_shop_panel.h"
#include "shell/panels/loading_screen.h"
#include "shell/panels/quests_panel.h"
#include "shell/panels/reward_panels.h"
#include "shell/panels/upgrade_panel.h"
#include "shell/panels/version_text_controller.h"
#include "shell/scenes/menu_controller.h"
#include "shell/scenes/menu_scene_parts.h"
#include "shell/scenes/save_transfer_panels.h"
#include "widgets/scene_widgets.h"
#include "widgets/sound_manager.h"

// The menu's panels, each a card over the dimmed menu with one obvious way
// out. All start hidden.
namespace volley::shell {
namespace {

using platform::Color;
using platform::ObjectRef;
using platform::Ref;
using platform::UiPlace;
using platform::Vec2;
using namespace platform::ui_anchor;
namespace names = platform::picture_names;

// Card rows repeat every 172 units (150 of row, 22 of gap). The settings card's height and its
// half-width buttons are worked out from these values too.
constexpr float kRowHeight = 150;
constexpr float kRowGap = 22;
constexpr float kCardMargin = 48;
constexpr Color kDanger = Color::FromBytes(230, 70, 90);
constexpr Color kLink = Color::FromBytes(54, 72, 140);

// The shared look of the menu's cards. The export, import and reset cards pass an empty onClose
// and an own set of buttons for leaving; only the settings card gives a callback here.
platform::UiCard MenuCard(platform::UiBuilder& ui, ObjectRef area, Vec2 size, std::string title,
                          std::function<void()> onClose) {
    platform::UiCardStyle style;
    style.size = size;
    style.cardColor = hud::kCard;
    style.dim = hud::kDim;
    style.title = std::move(title);
    style.titleSize = 76;
    style.onClose = std::move(onClose);
    return ui.Card(area, style);
}

// Row `index` of a card, under its title.
UiPlace CardRow(size_t index, float titleSpace = 190) {
    // Offsets run down from the card's top edge, hence the minus sign. With the default title
    // space, row 0 starts at -190 and row 3 at -(190 + 3 * 172) = -706.
    return UiPlace::Row(1, -(titleSpace + static_cast<float>(index) * (kRowHeight + kRowGap)), kRowHeight, kCardMargin);
}

// A full-width button with its caption.
ObjectRef RowButton(platform::UiBuilder& ui, ObjectRef card, size_t index, Color color, std::string caption,
                    std::function<void()> onClick) {
    ObjectRef button = ui.Button(card, CardRow(index), color, std::move(onClick));
    hud::Label(ui, button, std::move(caption), UiPlace::Fill(34), 52, Color::White())->Object().SetName("Caption");
    return button;
}

// The sound row: a caption and a round switch whose icon shows the state.
void BuildSoundRow(MenuSceneParts& parts, ObjectRef card) {
    platform::UiBuilder& ui = parts.ui;
    ObjectRef row = hud::Backdrop(ui, card, CardRow(0), hud::kRow, names::kPanel, "SoundRow");
    hud::Label(ui, row, "SOUND", UiPlace::At(kLeft, {40, 0}, {400, 80}), 52, Color::White(), platform::UiHAlign::Left);
    // A copy of the handle, so that the click callback does not depend on `parts`.
    Ref<SoundManager> sound = parts.sound;
    ObjectRef toggle = WithButtonId(hud::RoundIconButton(ui, row, UiPlace::At(kRight, {-22, 0}, {120, 120}),
                                                         names::kIconSoundOn, [sound] { sound->TurnOnOffSound(); },
                                                         hud::kProgress),
                                    "settings.sound");
    // The icon is taken by position: the second image found in the toggle. An image added ahead of
    // it inside the round button would be handed to the sound manager instead.
    sound->soundImage = toggle->GetComponentsInChildren<platform::UiImage>(true).at(1);
}

// Two texts share one line in the space under the last settings row. They are anchored at the
// centre and set 8 units to either side, which leaves a gap of 16 whatever the length of the
// number.
void BuildVersionLine(platform::UiBuilder& ui, ObjectRef card) {
    ObjectRef line = ui.Rect(card, UiPlace::Row(0, 40, 60, kCardMargin), "VersionLine");
    // The caption and the number meet at the middle of the line.
    hud::Label(ui, line, "VERSION", {kCentre, kCentre, kRight, {-8, 0}, {300, 60}}, 34, hud::kMuted,
               platform::UiHAlign::Right)
        ->Object()
        .SetName("VersionCaption");
    // Starts empty; the text is left to the VersionTextController added below.
    ObjectRef version = ui.Text(line, "", {kCentre, kCentre, kLeft, {8, 0}, {300, 60}}, 34, hud::kMuted,
                                platform::UiHAlign::Left);
    version->SetName("Version");
    version->AddComponent<VersionTextController>();
}

// EXPORT and IMPORT side by side; each panel takes the settings' place and gives it back.
void BuildSaveRow(platform::UiBuilder& ui, ObjectRef card, Ref<SaveTransferPanels> transfer,
                  Ref<SettingsButton> settings) {
    ObjectRef row = ui.Rect(card, CardRow(3), "SaveRow");
    // 900 is the width of the settings card, so the two must change together. Each half is (900 -
    // 96 - 22) / 2 = 391 wide, and two halves with the gap fill the row's 804 exactly.
    constexpr Vec2 kHalf{(900 - 2 * kCardMargin - kRowGap) / 2, kRowHeight};
    WithButtonId(hud::CaptionButton(ui, row, UiPlace::At(kLeft, {0, 0}, kHalf), kLink, "EXPORT",
                                    [transfer, settings] {
                                        // ChangeState takes no target state, so calls must pair
                                        // up: one here puts the open settings away, and one in the
                                        // panel's CLOSE or CANCEL brings them back. An extra call
                                        // on either path would leave the settings in the wrong
                                        // state.
                                        settings->ChangeState();
                                        transfer->OpenExport();
                                    }),
                 "settings.export");
    WithButtonId(hud::CaptionButton(ui, row, UiPlace::At(kRight, {0, 0}, kHalf), kLink, "IMPORT",
                                    [transfer, settings] {
                                        settings->ChangeState();
                                        transfer->OpenImport();
                                    }),
                 "settings.import");
}

// A page of a dialog card: its text under the title, wrapped.
Ref<platform::UiText> PageText(platform::UiBuilder& ui, ObjectRef page, float top, float height) {
    // `top` is a positive distance down from the page's top edge. The label starts empty and is
    // returned, so that the caller can set its text now or keep it for later.
    Ref<platform::UiText> text = hud::Label(ui, page, "", UiPlace::Row(1, -top, height, 70), 44, hud::kMuted);
    text->wrap = true;
    return text;
}

// Two of these with the card margins take 2 * 370 + 2 * 48 = 836 units, which leaves 64 between
// them on a card 900 wide.
constexpr Vec2 kHalfButton{370, 150};

// Builds the export card and gives the transfer controller the labels it rewrites: the code itself
// and the COPY caption. OpenExport fills both before it shows the panel, so nothing here needs a
// real code.
void BuildExportPanel(platform::UiBuilder& ui, ObjectRef area, Ref<SaveTransferPanels> transfer,
                      Ref<SettingsButton> settings) {
    platform::UiCard panel = MenuCard(ui, area, {960, 1300}, "EXPORT SAVE", {});
    panel.root->SetName("ExportPanel");
    hud::NamePanel(panel.root, "export");
    PageText(ui, panel.card, 190, 130)->text = "Your whole progress in one code. Copy it, then IMPORT on "
                                               "another phone or computer.";
    // The box runs from 340 to 1040 below the top of a card 1300 high. The buttons reach up to
    // 1300 - 50 - 150 = 1100, so 60 units stay free between them.
    ObjectRef box = hud::Backdrop(ui, panel.card, UiPlace::Row(1, -340, 700, 40), hud::kRow, names::kPanel, "CodeBox");
    // Wrapping is not turned on for this label, as OpenExport puts the line breaks into the text
    // itself.
    transfer->codeText = hud::Label(ui, box, "", UiPlace::Fill(30), 34, Color::White());
    transfer->codeText->Object().SetName("Code");
    ObjectRef copy = WithButtonId(hud::CaptionButton(ui, panel.card, UiPlace::At(kBottomRight, {-kCardMargin, 50},
                                                                                 kHalfButton),
                                                     hud::kGo, "COPY", [transfer] { transfer->CopyCode(); }),
                                  "export.copy");
    // The caption is the first text found in the button. CopyCode changes it to COPIED, and the
    // next OpenExport sets it back.
    transfer->copyCaption = copy->GetComponentsInChildren<platform::UiText>(true).at(0);
    WithButtonId(hud::CaptionButton(ui, panel.card, UiPlace::At(kBottomLeft, {kCardMargin, 50}, kHalfButton), kLink,
                                    "CLOSE",
                                    [transfer, settings] {
                                        // The reverse of opening: the card goes first, then the
                                        // settings return.
                                        transfer->CloseExport();
                                        settings->ChangeState();
                                    }),
                 "export.close");
    panel.root->SetActive(false);
    transfer->exportPanel = panel.root;
}

void BuildImportPanel(platform::UiBuilder& ui, ObjectRef area, Ref<SaveTransferPanels> transfer,
                      Ref<SettingsButton> settings) {
    platform::UiCard panel = MenuCard(ui, area, {900, 900}, "IMPORT SAVE", {});
    panel.root->SetName("ImportPanel");
    hud::NamePanel(panel.root, "import");
    // The three pages lie on top of each other and each fills the card, so ShowImportPage must
    // keep just one of them shown. The text spans 200 to 680 below the top, clear of the buttons,
    // which begin at 700 on this 900-high card.
    auto page = [&](const char* name, std::string text) {
        ObjectRef holder = ui.Rect(panel.card, UiPlace::Fill(), name);
        Ref<platform::UiText> label = PageText(ui, holder, 200, 480);
        label->text = std::move(text);
        return std::pair{holder, label};
    };
    // Only the holder is kept, because this page's text stays the same. The other two pages also
    // keep their labels, which TakeClipboardText fills once the answer is known.
    transfer->readingPage = page("Reading", "Reading the save code from the clipboard...").first;
    std::tie(transfer->holdsPage, transfer->holdsText) = page("Holds", "");
    std::tie(transfer->refusedPage, transfer->refusedText) = page("Refused", "");
    // The button is a child of the "holds" page, so it can be pressed only while a readable code
    // is on show. CANCEL below belongs to the card and stays there on every page.
    WithButtonId(hud::CaptionButton(ui, transfer->holdsPage, UiPlace::At(kBottomRight, {-kCardMargin, 50},
                                                                         kHalfButton),
                                    kDanger, "IMPORT", [transfer] { transfer->ConfirmImport(); }),
                 "import.confirm");
    ObjectRef cancel = WithButtonId(hud::CaptionButton(ui, panel.card, UiPlace::At(kBottomLeft, {kCardMargin, 50},
                                                                                   kHalfButton),
                                                       kLink, "CANCEL",
                                                       [transfer, settings] {
                                                           transfer->CloseImport();
                                                           settings->ChangeState();
                                                       }),
                                    "import.cancel");
    // Kept because ShowImportPage renames this button: CLOSE on the refused page, CANCEL on the
    // others.
    transfer->cancelCaption = cancel->GetComponentsInChildren<platform::UiText>(true).at(0);
    panel.root->SetActive(false);
    transfer->importPanel = panel.root;
}

}  // namespace

void BuildSaveTransferPanels(MenuSceneParts& parts) {
    // These cards hang on the canvas itself, unlike the settings card, which hangs on panelArea.
    BuildExportPanel(parts.ui, parts.canvas, parts.saveTransfer, parts.settings);
    BuildImportPanel(parts.ui, parts.canvas, parts.saveTransfer, parts.settings);
}

void BuildSettingsPanel(MenuSceneParts& parts) {
    platform::UiBuilder& ui = parts.ui;
    Ref<SettingsButton> settings = parts.settings;
    Ref<MenuController> menu = parts.menu;
    // Title space, five rows, the four gaps between them and a foot for the version line: 190 +
    // 750 + 88 + 150 = 1178. The last row ends at 1028, and the version line takes 40 to 100 above
    // the bottom edge. A new row needs both counts raised.
    const float height = 190 + 5 * kRowHeight + 4 * kRowGap + 150;
    platform::UiCard panel = MenuCard(ui, parts.panelArea, {900, height}, "SETTINGS", [settings] { settings->ChangeState(); });
    panel.root->SetName("SettingsPanel");
    hud::NamePanel(panel.root, "settings");
    WithButtonId(panel.closeButton, "settings.close");
    BuildSoundRow(parts, panel.card);
    WithButtonId(RowButton(ui, panel.card, 1, kLink, "PRIVACY POLICY", [menu] { menu->GoToPrivacyPolicy(); }),
                 "settings.privacy");
    WithButtonId(RowButton(ui, panel.card, 2, kLink, "MORE FROM THE MAKER", [menu] { menu->GoToMakerPage(); }),
                 "settings.maker");
    BuildSaveRow(ui, panel.card, parts.saveTransfer, settings);
    // The dialog takes the settings' place rather than stacking on it.
    WithButtonId(RowButton(ui, panel.card, 4, kDanger, "RESET PROGRESS",
                           [menu, settings] {
                               settings->ChangeState();
                               menu->OfferReset();
                           }),
                 "settings.reset");
    BuildVersionLine(ui, panel.card);
    panel.root->SetActive(false);
    settings->holder = panel.root;
}

void BuildResetDialog(MenuSceneParts& parts) {
    platform::UiBuilder& ui = parts.ui;
    Ref<MenuController> menu = parts.menu;
    // The card gets no title of its own, because each page below draws a different one.
    platform::UiCard panel = MenuCard(ui, parts.canvas, {900, 720}, "", {});
    panel.root->SetName("ResetPanel");
    hud::NamePanel(panel.root, "reset");

    // Makes one page over the whole card: title from 50 to 160 below the top, wrapped body from
    // 190 to 440. The buttons begin at 720 - 50 - 150 = 520, so a longer body has little room to
    // grow.
    auto page = [&](const char* name, const char* title, const char* body) {
        ObjectRef holder = ui.Rect(panel.card, UiPlace::Fill(), name);
        hud::Label(ui, holder, title, UiPlace::Row(1, -50, 110, kCardMargin), 72, Color::White());
        Ref<platform::UiText> text = hud::Label(ui, holder, body, UiPlace::Row(1, -190, 250, 70), 44, hud::kMuted);
        text->wrap = true;
        return holder;
    };
    ObjectRef offer = page("Offer", "RESET PROGRESS?",
                           "Money, levels, upgrades, boosts, quests and ball skins all go back to the start. "
                           "This cannot be undone.");
    // Both answers are children of the offer page and vanish with it, which leaves OK as the
    // success page's only button.
    WithButtonId(hud::CaptionButton(ui, offer, UiPlace::At(kBottomLeft, {kCardMargin, 50}, kHalfButton), kLink,
                                    "CANCEL", [menu] { menu->CloseResetPanel(); }),
                 "reset.cancel");
    WithButtonId(hud::CaptionButton(ui, offer, UiPlace::At(kBottomRight, {-kCardMargin, 50}, kHalfButton), kDanger,
                                    "RESET", [menu] { menu->ResetGameData(); }),
                 "reset.confirm");

    ObjectRef success = page("Success", "ALL FRESH", "Your progress was wiped. Every level starts again from one.");
    WithButtonId(hud::CaptionButton(ui, success, UiPlace::At(kBottom, {0, 50}, {500, 150}), hud::kGo, "OK",
                                    [menu] { menu->CloseResetPanel(); }),
                 "reset.ok");
    // Only the success page is hidden within the card, so the dialog first appears on the offer.
    success->SetActive(false);
    panel.root->SetActive(false);

    menu->ResetPanel = panel.root;
    menu->ResetOfferPanel = offer;
    menu->ResetSuccessPanel = success;
}

// Needs the money labels of the top band and the UPGRADES button in `parts`, so the home screen
// has to be built first.
void BuildUpgradeScreen(MenuSceneParts& parts) {
    platform::UiBuilder& ui = parts.ui;
    // The holder stops 190 units short of the top, which keeps the money visible while upgrades
    // are bought.
    ObjectRef holder =
        ui.Rect(parts.panelArea, UiPlace::Span(kBottomLeft, kTopRight, {}, {0, kMenuTopBand}), "UpgradeScreen");
    parts.upgrades = holder->AddComponent<UpgradeController>();
    parts.upgrades->moneyText = parts.moneyText;
    parts.upgrades->moneySuffixText = parts.moneySuffixText;
    // Another function of the same name, picked by its arguments, builds the card's contents. It
    // is given the controller, so that is added and wired first.
    shell::BuildUpgradeScreen(ui, holder, parts.upgrades, [holder] { SetShown(holder, false); });
    holder->SetActive(false);
    // Without an UPGRADES button the screen is still built, but nothing here opens it.
    if (parts.upgradesButton) {
        parts.upgradesButton->GetComponent<platform::UiButton>()->onClick = [holder] { SetShown(holder, true); };
    }
}

void BuildRewardPanels(MenuSceneParts& parts) {
    platform::UiBuilder& ui = parts.ui;
    // Each call makes a new area, so every panel has a parent of its own.
    auto belowTopBand = [&] {
        return ui.Rect(parts.panelArea, UiPlace::Span(kBottomLeft, kTopRight, {}, {0, kMenuTopBand}), "BelowTopBand");
    };
    BuildBoostShopPanel(ui, belowTopBand(), parts.boostShop);
    ObjectRef quests = BuildQuestsPanel(ui, belowTopBand(), parts.boostShop);
    ObjectRef balls = BuildBallShopPanel(ui, belowTopBand(), parts.boostShop);
    // Comes last, since it fills the quests and ball shop panels made just above.
    FillRewardPanels(ui, parts.world, parts.boostShop, quests, balls, parts.content);
}

void BuildLoadingPanel(MenuSceneParts& parts) {
    platform::UiBuilder& ui = parts.ui;
    // A full-size picture on the canvas, so the panel covers the whole menu rather than dimming
    // it.
    ObjectRef root = ui.Image(parts.canvas, UiPlace::Fill(), Color::White(), names::kBackgroundStripes);
    root->SetName("Loading");
    hud::NamePanel(root, "loading");
    ObjectRef middle = ui.Rect(root, UiPlace::Centre({900, 420}), "Middle");
    ObjectRef label = ui.Text(middle, LoadingTxtController::kText, UiPlace::Row(1, 0, 130), 96, Color::White(),
                              platform::UiHAlign::Left);
    label->SetName("LoadingText");
    // Left-aligned in a box centred on the bare word, so the dots grow to the right.
    label->GetComponent<platform::UiRect>()->sizeDelta = {470, 130};
    // The row placement stretched the label across its parent. With both anchors at the top
    // middle, the size set above is the box's own, 470 by 130.
    label->GetComponent<platform::UiRect>()->SetAnchors({0.5f, 1}, {0.5f, 1});
    label->AddComponent<LoadingTxtController>();
    ObjectRef slider = ui.Slider(middle, UiPlace::Row(0.5f, -20, 90, 60), hud::kControl, hud::kGo, Color::White());
    slider->SetName("LoadingSlider");
    Ref<platform::UiSlider> bar = slider->GetComponent<platform::UiSlider>();
    // The bar counts in percent, so a progress from 0 to 1 has to be multiplied by 100 before it
    // is set.
    bar->minValue = 0;
    bar->maxValue = 100;
    // The bar shows progress; a finger on it changes nothing, and it has no knob.
    bar->interactable = false;
    SetShown(bar->handleRect, false);
    // Empty until there is an error to show; it wraps, since a message can be longer than the
    // line.
    Ref<platform::UiText> error = hud::Label(ui, middle, "", UiPlace::Row(0, 0, 150, 20), 40, hud::kAlarm);
    error->wrap = true;
    error->Object().SetName("LoadingError");
    root->SetActive(false);

    // The menu controller reaches the panel only through these three handles.
    parts.menu->Loading = root;
    parts.menu->LoadingSlider = bar;
    parts.menu->loadingError = error;
}

}  // namespace volley::shell

#include <algorithm>
#include <memory>
#include <string>

#include "battlefield/boss_progression.h"
#include "battlefield/game_manager.h"
#include "economy/level_bar.h"
#include "economy/level_progress.h"
#include "economy/statistics.h"
#include "engine/game_object.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "engine/world.h"
#include "platform/render/picture_catalog.h"
#include "shell/field/floating_text.h"
#include "shell/hud/boost_controls.h"
#include "shell/hud/money_row.h"
#include "shell/hud/toast_view.h"
#include "shell/look/hud_kit.h"
#include "shell/look/meaning_icons.h"
#include "shell/panels/ball_shop_panel.h"
#include "shell/panels/boost_shop_panel.h"
#include "shell/panels/game_panels.h"
#include "shell/panels/quests_panel.h"
#include "shell/panels/reward_panels.h"
#include "shell/panels/upgrade_panel.h"
#include "shell/scenes/game_scene_parts.h"
#include "shell/screen/field_layout.h"
#include "shell/screen/screen_refit.h"
#include "widgets/scene_widgets.h"
#include "widgets/sound_manager.h"

// The game screen's interface: money, level and the corner controls across
// the top, the upgrade, boost, quest and ball-shop buttons in the band under
// the floor, the two boost buttons at the foot of the field, the boss bar in
// the top band, the note of a lost block, and the panels over it all. Later
// elements draw over earlier ones, so the panels come last.
namespace volley::shell {
namespace {

using platform::Color;
using platform::ObjectRef;
using platform::Ref;
using platform::UiPlace;
using platform::Vec2;
using namespace platform::ui_anchor;
namespace names = platform::picture_names;

constexpr float kLevelRowTop = -138;
constexpr float kLevelRowHeight = 58;
constexpr float kCaptionWidth = 270;
constexpr float kMoneyWidth = 552;  // all between the corner controls
constexpr float kRowMargin = 36;
// The boss bar's slim row under the level row, clear of the band's edge.
constexpr float kBossBarTop = -203;
constexpr float kBossBarHeight = 36;
// The bottom band is at least tall enough for its button.
constexpr float kMinBottomBand = 150;
constexpr float kUpgradeButtonHeight = 150;

// Where the corner control `slot` sits (0 nearest the corner) on one side.
UiPlace CornerSlot(Vec2 corner, int slot) {
    const float step = hud::kCornerButton + 20;
    const float x = hud::kCornerMargin + step * static_cast<float>(slot);
    return UiPlace::At(corner, {corner.x > 0.5f ? -x : x, -hud::kCornerMargin},
                       {hud::kCornerButton, hud::kCornerButton});
}

// The pause control: pauses the battlefield and shows the pause screen,
// whose resume button does the same press again.
void BuildPauseControl(platform::UiBuilder& ui, ObjectRef band, ObjectRef canvas, const Ref<GameManager>& manager,
                       const Ref<SoundManager>& sound) {
    ObjectRef button = hud::RoundIconButton(ui, band, CornerSlot(kTopLeft, 0), names::kIconPause, {});
    button->SetName("Pause");
    hud::WithId(button, "hud.pause");
    Ref<platform::UiImage> icon = button->GetComponentsInChildren<platform::UiImage>(true).at(1);
    auto screen = std::make_shared<ObjectRef>();
    auto toggle = [manager, icon, screen] {
        const bool pause = !manager->isPaused;
        manager->Pause(pause);
        icon->SetPicture(pause ? names::kIconPlay : names::kIconPause);
        SetShown(*screen, pause);
    };
    button->GetComponent<platform::UiButton>()->onClick = toggle;
    *screen = BuildPausePanel(ui, canvas, sound, toggle);
}

void BuildCornerControls(platform::UiBuilder& ui, ObjectRef band, ObjectRef canvas, const Ref<GameManager>& manager,
                         const Ref<SoundManager>& sound) {
    BuildPauseControl(ui, band, canvas, manager, sound);
    ObjectRef menu = hud::RoundIconButton(ui, band, CornerSlot(kTopLeft, 1), names::kIconMenu,
                                          [manager] { manager->GoToMenuScene(); });
    menu->SetName("Menu");
    hud::WithId(menu, "hud.menu");

    ObjectRef help = ui.Button(band, CornerSlot(kTopRight, 0), hud::kControl, [manager] { manager->OpenTutorial(); },
                               names::kButtonRound);
    help->SetName("Help");
    hud::WithId(help, "hud.help");
    hud::Label(ui, help, "?", UiPlace::Fill(), 64, Color::White());

    const icons::Icon& heart = icons::Of(icons::Meaning::RateUs);
    ObjectRef rate = hud::RoundIconButton(ui, band, CornerSlot(kTopRight, 1), heart.picture,
                                          [manager] { manager->RateGame(); }, hud::kControl, heart.color);
    rate->SetName("RateUs");
    hud::WithId(rate, "hud.rate");
    manager->rateUsBtn = rate;
}

// The money total in full behind a coin, with the short form in a pill
// beside it; the three stay together, centred, whatever the amount.
void BuildMoney(platform::UiBuilder& ui, ObjectRef band, const Ref<Statistics>& statistics) {
    hud::MoneyRow money = hud::BuildMoneyRow(
        ui, band, UiPlace::At(kTop, {0, -hud::kCornerMargin}, {kMoneyWidth, hud::kCornerButton}));
    statistics->moneyText = money.full;
    statistics->moneySuffixText = money.shortForm;
}

// "LEVEL  n" and the bar of destroyed blocks with its "N / M".
void BuildLevelRow(platform::UiBuilder& ui, ObjectRef band, const Ref<LevelBar>& levelBar) {
    levelBar->lv1 = hud::Label(ui, band, "",
                               UiPlace::At(kTopLeft, {kRowMargin, kLevelRowTop}, {kCaptionWidth, kLevelRowHeight}), 50,
                               Color::White(), platform::UiHAlign::Left);
    levelBar->lv1->Object().SetName("LevelCaption");
    const float barWidth = 1080 - 2 * kRowMargin - kCaptionWidth - 16;
    platform::UiBar bar = ui.Bar(band, UiPlace::At(kTopRight, {-kRowMargin, kLevelRowTop - 4}, {barWidth, kLevelRowHeight - 8}),
                                 hud::kControl, hud::kProgress);
    bar.root->SetName("LevelBar");
    levelBar->fillImage = bar.fill;
    levelBar->progress = hud::Label(ui, bar.root, "", UiPlace::Fill(8), 38, Color::White());
    levelBar->progress->Object().SetName("Progress");
    // The level bar waits while this is shown; the game never shows it.
    ObjectRef waiting = ui.Rect(band, UiPlace::Fill(), "UpgradeButton");
    waiting->SetActive(false);
    levelBar->upgradeButton = waiting;
}

// The boss's hit points while a boss wave is on: a slim bar across the top
// band under the level row, so it hides no block, no boost timer and not the
// boss's own number.
void BuildBossBar(platform::UiBuilder& ui, ObjectRef band, const Ref<GameManager>& manager) {
    platform::UiBar bar = ui.Bar(band, UiPlace::Row(1, kBossBarTop, kBossBarHeight, kRowMargin),
                                 hud::kControl, hud::kAlarm, 1);
    ObjectRef root = bar.root;
    root->SetName("BossBar");
    hud::Label(ui, root, "BOSS", UiPlace::Fill(2), kBossBarHeight - 6, Color::White());
    root->AddComponent<BossProgression>()->fillImage = bar.fill;
    root->SetActive(false);
    manager->bossProgress = root;
}

void BuildTopBand(platform::UiBuilder& ui, ObjectRef canvas, const GameSceneParts& parts) {
    ObjectRef band = ui.Image(canvas, UiPlace::Row(1, 0, hud::kTopBandHeight), hud::kFieldBand);
    band->SetName("TopBand");
    hud::Decoration(ui, band, UiPlace::Row(0, 0, 4), hud::kBandEdge, {});
    BuildMoney(ui, band, parts.statistics);
    BuildLevelRow(ui, band, parts.levelBar);
    BuildBossBar(ui, band, parts.gameManager);
    BuildCornerControls(ui, band, canvas, parts.gameManager, parts.sound);
}

// The band under the floor line, inside the part of the screen where a press
// never steers, so it hides nothing of the field: it holds the upgrade button.
void BuildBottomBand(platform::UiBuilder& ui, ObjectRef canvas, const GameSceneParts& parts) {
    const float height = std::max(parts.floorCanvasHeight, kMinBottomBand);
    ObjectRef band = ui.Image(canvas, UiPlace::Row(0, 0, height), hud::kFieldBand);
    band->SetName("BottomBand");
    // A resized screen moves the floor; the band follows it, its buttons keep their size.
    RefitOnResize(parts.world, [rect = band->GetComponent<platform::UiRect>()](platform::ScreenSize screen) {
        rect->sizeDelta.y = std::max(FieldLayout::For(screen).FloorCanvasHeight(), kMinBottomBand);
    });
    hud::Decoration(ui, band, UiPlace::Row(1, 0, 4), hud::kBandEdge, {});

    // Quests and balls at the ends, upgrades and boosts between them.
    const float buttonHeight = std::min(kUpgradeButtonHeight, height - 40);
    const float round = std::min(hud::kCornerButton + 12, buttonHeight);
    BuildShopButtons(ui, band, UiPlace::At(kLeft, {30, -2}, {round, round}),
                     UiPlace::At(kRight, {-30, -2}, {round, round}), parts.boostShop);
    BuildBoostsButton(ui, band, UiPlace::Centre({320, buttonHeight}, {198, -2}), parts.boostShop);
    const Ref<Statistics>& statistics = parts.statistics;
    ObjectRef open = ui.Button(band, UiPlace::Centre({380, buttonHeight}, {-178, -2}), hud::kUpgradeCall,
                               [statistics] { OpenUpgradePanel(statistics); });
    open->SetName("OpenUpgrades");
    hud::WithId(open, "hud.upgrades");
    const float icon = buttonHeight * 0.56f;
    hud::Decoration(ui, open, UiPlace::At(kLeft, {30, 0}, {icon, icon}), Color::White(), names::kIconUpgrade);
    hud::Label(ui, open, "UPGRADES", UiPlace::Span(kBottomLeft, kTopRight, {44 + icon, 22}, {26, 22}),
               buttonHeight * 0.44f, Color::White());
}

// The note shown where a lost block costs progress: the cost, as the block
// reckons it, rising over the middle of the field.
void BuildMinusText(platform::UiBuilder& ui, ObjectRef canvas, const Ref<GameManager>& manager,
                    const Ref<LevelBar>& levelBar) {
    ObjectRef layer = ui.Rect(canvas, UiPlace::Fill(), "MinusTextLayer");
    Ref<platform::UiText> note = hud::Label(ui, layer, "-", UiPlace::Centre({420, 120}), 88, hud::kAlarm);
    ObjectRef minus = note->ObjectHandle();
    minus->SetName("MinusText");
    // Reads the bar through its handle's id: a caption holding nothing that
    // needs copying work is copied into every note without the heap.
    minus->AddComponent<FloatingText>()->caption = [bar = levelBar.Id()] {
        std::string caption = std::to_string(BoundaryLossCost(platform::Ref<LevelBar>(bar)->allBlocksToUpgrade));
        caption.insert(0, 1, '-');  // not "-" + ...: g++ 12 warns falsely on that in Release
        return caption;
    };
    minus->SetActive(false);
    manager->minusText = minus;
    constexpr size_t kNotesAtOnce = 48;  // a note lasts a second; sinking waves lose rows of blocks in one
    minus->GetWorld().Reserve(minus, kNotesAtOnce, layer);
}

// Panels cover the field below the top band, so the money stays in sight while buying.
ObjectRef BelowTopBand(platform::UiBuilder& ui, ObjectRef canvas) {
    return ui.Rect(canvas, UiPlace::Span(kBottomLeft, kTopRight, {}, {0, hud::kTopBandHeight}), "BelowTopBand");
}

}  // namespace

void BuildGameHud(GameSceneParts& parts) {
    platform::UiBuilder ui(parts.world, platform::Pictures::Installed());
    ObjectRef canvas = parts.canvas;
    BuildMinusText(ui, canvas, parts.gameManager, parts.levelBar);
    BuildFieldBoostButtons(ui, canvas, parts.floorCanvasHeight, parts.boostShop);
    BuildBoostTimers(ui, canvas);
    BuildBottomBand(ui, canvas, parts);
    BuildTopBand(ui, canvas, parts);
    BuildUpgradePanel(ui, BelowTopBand(ui, canvas), parts.statistics);
    BuildBoostShopPanel(ui, BelowTopBand(ui, canvas), parts.boostShop);
    FillRewardPanels(ui, parts.world, parts.boostShop, BuildQuestsPanel(ui, BelowTopBand(ui, canvas), parts.boostShop),
                     BuildBallShopPanel(ui, BelowTopBand(ui, canvas), parts.boostShop), parts.content);
    BuildOfflineIncomePanel(ui, canvas, parts.statistics, parts.levelBar);
    BuildTutorialPanel(ui, canvas, parts.gameManager);
    BuildLevelUpPanel(ui, canvas, parts.levelBar, parts.gameManager);
    BuildGameOverPanel(ui, canvas, parts.levelBar);
    BuildToast(ui, canvas);
}

}  // namespace volley::shell

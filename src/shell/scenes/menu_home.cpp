/*
 * Builds the menu's main screen under one Home object: a top band with money and corner buttons, a
 * title block with the level, and a column with PLAY, UPGRADES and three shop tiles. One gap,
 * worked out from the screen's shape, separates band, title and column, and is worked out again on
 * resize. The builders pass their results through the shared parts record, so their order matters.
 * Buttons call the menu, settings and shop controllers directly.
 */
#include <algorithm>
#include <array>
#include <string>

#include "engine/game_object.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "platform/input/pointer_state.h"
#include "platform/render/picture_painter.h"
#include "rewards/boost_shop_controller.h"
#include "rewards/quest_tracker.h"
#include "shell/hud/boost_controls.h"
#include "shell/hud/money_row.h"
#include "shell/hud/saved_progress_labels.h"
#include "shell/look/hud_kit.h"
#include "shell/look/meaning_icons.h"
#include "shell/look/random_sprite.h"
#include "shell/look/settings_button.h"
#include "shell/look/ui_pulse.h"
#include "shell/scenes/menu_controller.h"
#include "shell/scenes/menu_scene_parts.h"
#include "shell/screen/screen_refit.h"

// The menu's main screen, laid out from the top band down; the middle of it
// hangs at fixed shares of the height so every screen shape from 5:3 to
// beyond 2:1 keeps the title above and the buttons in thumb reach.
namespace volley::shell {
namespace {

using platform::Color;
using platform::ObjectRef;
using platform::Ref;
using platform::UiPlace;
using platform::Vec2;
using namespace platform::ui_anchor;
namespace names = platform::picture_names;

constexpr float kTitleHeight = 420;
// Kept clear at the bottom for the shot drawn on the field there.
constexpr float kFieldShot = 450;
// The gap is used twice, above the title and above the buttons, so together they take at most 420
// units.
constexpr float kMaxGap = 210;
constexpr float kColumnWidth = 660;
constexpr float kPlayHeight = 210;
constexpr float kUpgradesHeight = 150;
constexpr float kRowGap = 36;
constexpr Vec2 kTile{200, 170};
// Three 200-wide tiles leave 60 of the 660 column, so 30 between neighbours, and the outer tiles
// end flush with the wide buttons above.
constexpr float kTileGap = (kColumnWidth - 3 * kTile.x) / 2;
constexpr Color kTagline{0.75f, 0.82f, 1.f, 0.75f};

// Works for the top corners only: x is mirrored for the right-hand side, but y always goes down
// from the corner.
UiPlace CornerSlot(Vec2 corner) {
    const float x = corner.x > 0.5f ? -hud::kCornerMargin : hud::kCornerMargin;
    return UiPlace::At(corner, {x, -hud::kCornerMargin - 15}, {hud::kCornerButton + 12, hud::kCornerButton + 12});
}

void BuildTopBand(MenuSceneParts& parts) {
    platform::UiBuilder& ui = parts.ui;
    ObjectRef band = ui.Image(parts.home, UiPlace::Row(1, 0, kMenuTopBand), hud::kBand);
    band->SetName("TopBand");
    hud::Decoration(ui, band, UiPlace::Row(0, 0, 4), hud::kBandEdge, {});

    // The click handlers copy the references they need, since they outlive this call and its parts
    // argument.
    Ref<MenuController> menu = parts.menu;
    ObjectRef help = WithButtonId(ui.Button(band, CornerSlot(kTopLeft), hud::kControl, [menu] { menu->OpenTutorial(); },
                                            names::kButtonRound),
                                  "menu.tutorial");
    hud::Label(ui, help, "?", UiPlace::Fill(), 70, Color::White());

    Ref<SettingsButton> settings = parts.settings;
    WithButtonId(hud::RoundIconButton(ui, band, CornerSlot(kTopRight), names::kIconGear,
                                      [settings] { settings->ChangeState(); }),
                 "menu.settings");

    // All between the corner controls, less a gap either side.
    hud::MoneyRow money = hud::BuildMoneyRow(ui, band, UiPlace::At(kTop, {0, -43}, {720, 104}));
    // Kept in parts so that BuildMenuHome can hand both texts to SavedProgressLabels afterwards.
    parts.moneyText = money.full;
    parts.moneySuffixText = money.shortForm;
}

// Block outlines either side of the level, a new pair of shapes each time
// the screen shows.
void BuildAccent(platform::UiBuilder& ui, ObjectRef parent, Vec2 at, Color color) {
    Ref<platform::UiImage> accent = hud::Decoration(ui, parent, UiPlace::Centre({58, 58}, at), color, {});
    // Keeps each shape's own proportions inside the 58 by 58 box, whichever of the three pictures
    // is chosen.
    accent->preserveAspect = true;
    accent->Object().AddComponent<RandomSprite>()->sprites = {
        std::string(names::kBlockSquareFaded), std::string(names::kBlockTriangleFaded),
        std::string(names::kBlockTriangleEquilateralFaded)};
    accent->Object().SetName("Accent");
}

ObjectRef BuildTitle(MenuSceneParts& parts, Ref<SavedProgressLabels> progress) {
    platform::UiBuilder& ui = parts.ui;
    // Reads parts.homeGap, which must be set by now. The resize handler in BuildMenuHome repeats
    // this offset, so change both together.
    const UiPlace place = UiPlace::At(kTop, {0, -(kMenuTopBand + parts.homeGap)}, {1000, kTitleHeight});
    ObjectRef title = ui.Rect(parts.home, place, "Title");
    hud::Label(ui, title, "VOLLEY", UiPlace::Row(1, 0, 230), 215, Color::White())->Object().SetName("Name");
    // The escapes spell a middle dot in UTF-8. The spaces after them also end the hex escape;
    // without them the B of BOUNCE and BREAK would be read as another hex digit.
    hud::Label(ui, title, "AIM  \xC2\xB7  BOUNCE  \xC2\xB7  BREAK", UiPlace::Row(1, -228, 70), 44, kTagline)
        ->Object()
        .SetName("Tagline");
    ObjectRef pill =
        hud::Backdrop(ui, title, UiPlace::At(kBottom, {0, 20}, {330, 84}), hud::kControl, names::kBar, "LevelPill");
    // Starts empty; the text belongs to SavedProgressLabels from here on.
    progress->levelText = hud::Label(ui, pill, "", UiPlace::Fill(12), 44, hud::kGold);
    // The pill reaches 165 either side of its centre and an accent 29, so at 215 there are 21
    // units clear between them.
    BuildAccent(ui, pill, {-215, 0}, Color::FromBytes(63, 200, 255));
    BuildAccent(ui, pill, {215, 0}, Color::FromBytes(255, 92, 122));
    return title;
}

// A wide button with an icon and a caption.
ObjectRef WideButton(platform::UiBuilder& ui, ObjectRef parent, const UiPlace& place, Color color,
                     std::string_view icon, std::string caption, std::function<void()> onClick) {
    ObjectRef button = ui.Button(parent, place, color, std::move(onClick));
    const float height = place.size.y;
    // Everything scales with the button's height. PLAY at 210 gets a 105 icon and 94.5 text;
    // UPGRADES at 150 gets 75 and 67.5. The caption's left inset clears the icon's width.
    const float iconSize = height * 0.5f;
    hud::Decoration(ui, button, UiPlace::At(kLeft, {height * 0.36f, 0}, {iconSize, iconSize}), Color::White(), icon);
    hud::Label(ui, button, std::move(caption),
               UiPlace::Span(kBottomLeft, kTopRight, {height * 0.36f + iconSize, height * 0.2f}, {height * 0.36f, height * 0.2f}),
               height * 0.45f, Color::White())
        ->Object()
        .SetName("Caption");
    return button;
}

// A square-ish shop button: its icon on top, its name under it.
ObjectRef ShopTile(platform::UiBuilder& ui, ObjectRef row, size_t index, Color color, std::string_view icon,
                   Color iconColor, std::string caption, std::function<void()> onClick) {
    // Index 1 is the middle tile; 0 and 2 land at -230 and 230. The formula assumes exactly three
    // tiles.
    const float x = (static_cast<float>(index) - 1) * (kTile.x + kTileGap);
    ObjectRef tile = ui.Button(row, UiPlace::Centre(kTile, {x, 0}), color, std::move(onClick));
    hud::Decoration(ui, tile, UiPlace::At(kTop, {0, -18}, {84, 84}), iconColor, icon);
    hud::Label(ui, tile, std::move(caption), UiPlace::Row(0, 14, 50, 10), 36, Color::White())
        ->Object()
        .SetName("Caption");
    return tile;
}

void BuildShopTiles(MenuSceneParts& parts, ObjectRef column) {
    platform::UiBuilder& ui = parts.ui;
    ObjectRef row = ui.Rect(column, UiPlace::Row(0, 0, kTile.y), "Shops");
    Ref<BoostShopController> shop = parts.boostShop;
    ObjectRef boosts = WithButtonId(ShopTile(ui, row, 0, icons::Of(icons::Meaning::Boosts).color, icons::Of(icons::Meaning::Boosts).picture,
                                             Color::White(), "BOOSTS",
                                             [shop] { shop->OpenBoostShopPanel(); }),
                                    "menu.boosts");
    // CornerBadge also receives the shop's count text field, so the shop holds both the badge and
    // its number. The badge starts hidden, and nothing here shows it again.
    shop->ownedBoostCountObj = CornerBadge(ui, boosts, 60, hud::kAlarm, Color::White(), shop->ownedBoostCountText);
    shop->ownedBoostCountObj->SetActive(false);
    ObjectRef quests = WithButtonId(ShopTile(ui, row, 1, hud::kControl, icons::Of(icons::Meaning::Quests).picture,
                                             icons::Of(icons::Meaning::Quests).color, "QUESTS",
                                             [shop] { shop->OpenQuestPanel(); }),
                                    "menu.quests");
    // The badge counts the quests ready to collect.
    Ref<QuestTracker> tracker = QuestTrackerOf(shop);
    tracker->questCount = CornerBadge(ui, quests, 56, hud::kAlarm, Color::White(), tracker->questCountText);
    tracker->questCount->SetActive(false);
    WithButtonId(ShopTile(ui, row, 2, hud::kControl, icons::Of(icons::Meaning::BallShop).picture,
                          icons::Of(icons::Meaning::BallShop).color, "BALLS",
                          [shop] { shop->OpenBallShopPanel(); }),
                 "menu.balls");
}

void BuildButtons(MenuSceneParts& parts) {
    platform::UiBuilder& ui = parts.ui;
    // Comes to 602. PLAY takes 0 to 210 from the top, UPGRADES 246 to 396, and the shop row, hung
    // from the bottom edge, 432 to 602. HomeGapFor repeats this sum, so a new row must be added in
    // both places.
    const float columnHeight = kPlayHeight + kRowGap + kUpgradesHeight + kRowGap + kTile.y;
    // Counts down past the band, a gap, the title and a second gap: with a gap of 100 the column
    // starts 620 below the band.
    const float top = kMenuTopBand + 2 * parts.homeGap + kTitleHeight;
    ObjectRef column = ui.Rect(parts.home, UiPlace::At(kTop, {0, -top}, {kColumnWidth, columnHeight}), "Buttons");
    parts.homeButtons = column;

    // A soft light behind PLAY that breathes, so the way in is never in doubt.
    Ref<platform::UiImage> glow = hud::Decoration(ui, column, UiPlace::At(kTop, {0, 40}, {980, 300}),
                                                  {0.18f, 0.8f, 0.44f, 0.35f}, names::kGlow);
    glow->Object().AddComponent<UiPulse>()->swell = 0.05f;

    Ref<MenuController> menu = parts.menu;
    WithButtonId(WideButton(ui, column, UiPlace::At(kTop, {}, {kColumnWidth, kPlayHeight}), hud::kGo, names::kIconPlay,
                            "PLAY", [menu] { menu->LoadGameScene(); }),
                 "menu.play");

    // The upgrade screen binds it when it is built.
    const UiPlace upgrades = UiPlace::At(kTop, {0, -(kPlayHeight + kRowGap)}, {kColumnWidth, kUpgradesHeight});
    parts.upgradesButton = WithButtonId(WideButton(ui, column, upgrades, hud::kUpgradeCall, names::kIconUpgrade,
                                                   "UPGRADES", {}),
                                        "menu.upgrades");
    BuildShopTiles(parts, column);
}

// Taller screens space the title and the buttons out, up to a point; the
// rest of the height goes to the field below.
float HomeGapFor(platform::ScreenSize screen) {
    // The canvas is taken at its fixed reference width, so only the screen's aspect changes the
    // height.
    const float height = platform::UiCanvas::kReferenceWidth * screen.Aspect();
    const float column = kPlayHeight + kRowGap + kUpgradesHeight + kRowGap + kTile.y;
    const float spare = height - kMenuTopBand - kTitleHeight - column - kFieldShot;
    // Half the spare height goes to each gap. If 1772 units lie below the band, 300 are spare and
    // the gap is 150; at 1512 or less it stays at 20, even if that eats into the field's share,
    // and from 1892 on it stays at 210.
    return std::clamp(spare / 2, 20.f, kMaxGap);
}

}  // namespace

void BuildMenuHome(MenuSceneParts& parts) {
    parts.home = parts.ui.Rect(parts.canvas, UiPlace::Fill(), "Home");
    // Must precede BuildTitle and BuildButtons, which both place themselves by it.
    parts.homeGap = HomeGapFor(platform::Pointer::Screen());
    Ref<SavedProgressLabels> progress = parts.home->AddComponent<SavedProgressLabels>();
    ObjectRef title = BuildTitle(parts, progress);
    BuildButtons(parts);
    // Runs after BuildButtons, which sets parts.homeButtons. The handler keeps its own references
    // to the two rects and only moves them; sizes stay as built, and parts.homeGap keeps its first
    // value.
    RefitOnResize(parts.world, [title = title->GetComponent<platform::UiRect>(),
                                column = parts.homeButtons->GetComponent<platform::UiRect>()](platform::ScreenSize screen) {
        const float gap = HomeGapFor(screen);
        title->SetAnchoredPosition({0, -(kMenuTopBand + gap)});
        column->SetAnchoredPosition({0, -(kMenuTopBand + 2 * gap + kTitleHeight)});
    });
    BuildTopBand(parts);
    // Only valid after BuildTopBand, which creates these two texts.
    progress->moneyText = parts.moneyText;
    progress->moneySuffixText = parts.moneySuffixText;
    // Home is left hidden, so whatever opens the menu has to activate it.
    parts.home->SetActive(false);
}

}  // namespace volley::shell

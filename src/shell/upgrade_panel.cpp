/*
 * Builds the card of upgrade rows from one set of templates for two owners, Statistics and
 * UpgradeController. Rows pairs each track with pointers to the owner's members; BuildRow makes
 * the widgets, stores the value and price labels through those pointers and lets the buy button
 * call back into the owner. The labels start empty, as no level or price is written here. The
 * game's panel is built hidden, then shown and hidden through Statistics::upgradeHolder, while the
 * menu's caller supplies its own closing action.
 */
#include "shell/upgrade_panel.h"

#include <array>
#include <functional>
#include <string_view>

#include "economy/scene_widgets.h"
#include "economy/statistics.h"
#include "economy/upgrade_controller.h"
#include "economy/upgrade_tracks.h"
#include "platform/engine/game_object.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_text.h"
#include "shell/hud_kit.h"

namespace volley::shell {
namespace {

using platform::Color;
using platform::ObjectRef;
using platform::Ref;
using platform::UiPlace;
using platform::UiText;
using namespace platform::ui_anchor;
namespace names = platform::picture_names;

// One row of the panel and the members it feeds on the holder of the six
// tracks: Statistics in the game scene, UpgradeController in the menu.
template <class Owner>
struct TrackRow {
    std::string_view id;  // of the buy button, after "upgrades."
    std::string_view title;
    std::string_view icon;
    Color badge;
    // Pointers to members name a slot in whichever owner is passed later, so one table serves
    // every instance of Owner.
    Ref<UiText> Owner::*valueLabel;
    Ref<UiText> Owner::*priceLabel;
    void (Owner::*buy)();
};

// In the order a player weighs them: more balls, harder hits, then the rest.
template <class Owner>
const std::array<TrackRow<Owner>, 6>& Rows() {
    // Made once for each Owner type, on first use. Both owners must declare members of exactly
    // these names, or the template does not compile.
    static const std::array<TrackRow<Owner>, 6> rows{{
        {"maxBallNum", "BALLS", names::kBallShaded, Color::FromBytes(0, 229, 255), &Owner::maxBallPieces, &Owner::maxBallPrice,
         &Owner::UpgradeMaxBallNum},
        {"ballDamage", "BALL DAMAGE", names::kIconBoost, Color::FromBytes(255, 64, 129), &Owner::ballDamagePieces,
         &Owner::ballDamagePrice, &Owner::UpgradeBallDamage},
        {"tapDamage", "TAP DAMAGE", names::kIconStar, Color::FromBytes(255, 145, 0), &Owner::tapDamagePieces,
         &Owner::tapDamagePrice, &Owner::UpgradeTapDamage},
        {"ballSpeed", "BALL SPEED", names::kIconPlay, Color::FromBytes(0, 230, 118), &Owner::ballSpeedPieces,
         &Owner::ballSpeedPrice, &Owner::UpgradeBallSpeed},
        {"offline", "OFFLINE INCOME", names::kIconCoin, Color::FromBytes(255, 196, 0), &Owner::offlinePercentText,
         &Owner::offlinePrice, &Owner::UpgradeOfflineIncome},
        {"fireRate", "FIRE RATE", names::kShooter, Color::FromBytes(213, 0, 249), &Owner::fireRatePieces, &Owner::fireRatePrice,
         &Owner::UpgradeFireRate},
    }};
    return rows;
}

// Sets both the card's height and the number of rows built, so Rows, fixed at six, must have an
// entry for each track counted here.
constexpr size_t kTrackCount = kAllTracks.size();

// Card geometry, canvas units.
constexpr float kCardWidth = 1000;
constexpr float kHeaderHeight = 170;
constexpr float kRowHeight = 140;
constexpr float kRowGap = 14;
constexpr float kRowMargin = 36;
constexpr float kFooter = 40;
// With six tracks this is 170 + 6 × 140 + 5 × 14 + 40 = 1120; gaps lie only between rows, hence
// one fewer.
constexpr float kCardHeight = kHeaderHeight + kTrackCount * kRowHeight + (kTrackCount - 1) * kRowGap + kFooter;

constexpr float kTextLeft = 140;  // past the badge
constexpr platform::Vec2 kBuyButton{330, 112};
// What the badge and the buy button leave for text: 1000 - 72 - 140 - 330 - 14 - 20 = 424. The 14
// is the button's inset in BuildRow, so the two must change together.
constexpr float kTextWidth = kCardWidth - 2 * kRowMargin - kTextLeft - kBuyButton.x - 14 - 20;
constexpr float kTitleWidth = 300;

template <class Owner>
void BuildRow(platform::UiBuilder& ui, ObjectRef card, const TrackRow<Owner>& row, size_t index,
              const Ref<Owner>& owner) {
    // Rows hang down from the card's top: row 0 starts at -170, row 1 at -324 and row 5 at -940,
    // which ends at -1080 and leaves the footer's 40.
    const float top = -(kHeaderHeight + static_cast<float>(index) * (kRowHeight + kRowGap));
    ObjectRef band = hud::Backdrop(ui, card, UiPlace::Row(1, top, kRowHeight, kRowMargin), hud::kRow, names::kPanel,
                                   std::string(row.title));

    ObjectRef badge = hud::Decoration(ui, band, UiPlace::At(kLeft, {18, 0}, {104, 104}), row.badge,
                                      names::kButtonRound)
                          ->ObjectHandle();
    hud::Decoration(ui, badge, UiPlace::Fill(20), Color::White(), row.icon);

    hud::Label(ui, band, std::string(row.title), UiPlace::At(kTopLeft, {kTextLeft, -12}, {kTitleWidth, 50}), 36,
               hud::kMuted, platform::UiHAlign::Left);
    // The level label is found as the second text at or under the value label;
    // it ends the title's line, clear of a long value under it.
    Ref<UiText> value = hud::Label(ui, band, "", UiPlace::At(kBottomLeft, {kTextLeft, 12}, {kTextWidth, 72}), 58,
                                   Color::White(), platform::UiHAlign::Left);
    value->Object().SetName("Value");
    // The width is what the title leaves of the text column, 424 - 300 - 12 = 112, so the two
    // boxes do not overlap.
    const UiPlace levelPlace{kTopRight, kTopRight, kBottomRight, {0, 4}, {kTextWidth - kTitleWidth - 12, 50}};
    Ref<UiText> level = hud::Label(ui, value->ObjectHandle(), "", levelPlace, 36, hud::kGold,
                                   platform::UiHAlign::Right);
    level->Object().SetName("Level");

    // The price sits straight on the buy button, whose picture the owner tints.
    void (Owner::*buy)() = row.buy;
    ObjectRef button = ui.Button(band, UiPlace::At(kRight, {-14, 0}, kBuyButton), Color::Gray(),
                                 [owner, buy] { ((*owner).*buy)(); });
    button->SetName("Buy");
    hud::WithId(button, "upgrades." + std::string(row.id));
    // A buy moves the money, so the other buttons show at once what it still buys.
    button->GetComponent<platform::UiButton>()->AddListener([owner] { owner->UpgradeButtonDisableCheck(); });
    Ref<UiText> price = hud::Label(ui, button, "", UiPlace::Fill(16), 56, hud::kInk);
    price->Object().SetName("Price");

    Owner& o = *owner;
    // Building a second card for the same owner replaces these references, and the first card's
    // labels are then no longer reached through it.
    o.*row.valueLabel = value;
    o.*row.priceLabel = price;
}

// The card with the six rows; hidden until shown.
template <class Owner>
platform::UiCard BuildTrackCard(platform::UiBuilder& ui, ObjectRef area, const Ref<Owner>& owner,
                                std::function<void()> onClose) {
    platform::UiCardStyle style;
    style.size = {kCardWidth, kCardHeight};
    style.cardColor = hud::kCard;
    style.dim = hud::kDim;
    style.title = "UPGRADES";
    style.titleSize = 76;
    style.onClose = std::move(onClose);
    platform::UiCard panel = ui.Card(area, style);
    hud::WithId(panel.closeButton, "upgrades.close");
    hud::NamePanel(panel.root, "upgrades");
    for (size_t i = 0; i < kTrackCount; ++i) BuildRow(ui, panel.card, Rows<Owner>()[i], i, owner);
    return panel;
}

}  // namespace

ObjectRef BuildUpgradePanel(platform::UiBuilder& ui, ObjectRef area, const Ref<Statistics>& statistics) {
    // The handler reads upgradeHolder when it is pressed, so it can be made before the field is
    // set below.
    platform::UiCard panel = BuildTrackCard(ui, area, statistics, [statistics] { CloseUpgradePanel(statistics); });
    panel.root->SetName("UpgradeHolder");
    panel.root->SetActive(false);
    statistics->upgradeHolder = panel.root;
    return panel.root;
}

// Unlike the game's panel, the card is neither hidden nor recorded in its owner here; the caller
// gets it back and decides when it shows.
platform::UiCard BuildUpgradeScreen(platform::UiBuilder& ui, ObjectRef area, const Ref<UpgradeController>& controller,
                                    std::function<void()> onClose) {
    return BuildTrackCard(ui, area, controller, std::move(onClose));
}

void OpenUpgradePanel(const Ref<Statistics>& statistics) {
    SetShown(statistics->upgradeHolder, true);
    // Refreshed on each opening, as the money may have changed while the panel was hidden.
    statistics->UpgradeButtonDisableCheck();
}

void CloseUpgradePanel(const Ref<Statistics>& statistics) { SetShown(statistics->upgradeHolder, false); }

}  // namespace volley::shell

/*
 * Builds one card of upgrade rows for two owners, Statistics in the game and UpgradeController in
 * the menu. BuildTrackCard makes the card and has BuildRow add each track's badge, labels and buy
 * button. The row leaves its value and price labels in the owner, and its button calls back into
 * the owner, so the card itself keeps no upgrade state. The in-game card is also stored as
 * Statistics' upgradeHolder, which opening and closing rely on, so it must be built before either
 * is called.
 */
#include "shell/panels/upgrade_panel.h"

#include <array>
#include <functional>
#include <string_view>

#include "economy/statistics.h"
#include "economy/upgrade_controller.h"
#include "economy/upgrade_tracks.h"
#include "engine/game_object.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_text.h"
#include "shell/look/hud_kit.h"
#include "shell/look/meaning_icons.h"
#include "widgets/scene_widgets.h"

namespace volley::shell {
namespace {

using platform::Color;
using platform::ObjectRef;
using platform::Ref;
using platform::UiPlace;
using platform::UiText;
using namespace platform::ui_anchor;
namespace names = platform::picture_names;

// The looks of one row of the panel; the track's table row names its
// button and the owner's labels it fills.
struct TrackRow {
    TrackId track;
    std::string_view title;
    icons::Meaning meaning;
};

// In the order a player weighs them: more balls, harder hits, then the rest.
const std::array<TrackRow, 6>& Rows() {
    // BuildTrackCard indexes this array up to kTrackCount, which comes from kAllTracks, so a track
    // added there needs a row here and a larger array size. The order here is the order on the
    // card.
    static const std::array<TrackRow, 6> rows{{
        {TrackId::BallCount, "BALLS", icons::Meaning::BallCount},
        {TrackId::BallDamage, "BALL DAMAGE", icons::Meaning::BallDamage},
        {TrackId::TapDamage, "TAP DAMAGE", icons::Meaning::TapDamage},
        {TrackId::BallSpeed, "BALL SPEED", icons::Meaning::BallSpeed},
        {TrackId::OfflineIncome, "OFFLINE INCOME", icons::Meaning::OfflineIncome},
        {TrackId::FireRate, "FIRE RATE", icons::Meaning::FireRate},
    }};
    return rows;
}

constexpr size_t kTrackCount = kAllTracks.size();

// Card geometry, canvas units.
constexpr float kCardWidth = 1000;
constexpr float kHeaderHeight = 170;
constexpr float kRowHeight = 140;
constexpr float kRowGap = 14;
constexpr float kRowMargin = 36;
constexpr float kFooter = 40;
// One gap fewer than rows, as gaps lie only between them: six tracks give 170 + 6 * 140 + 5 * 14 +
// 40 = 1120.
constexpr float kCardHeight = kHeaderHeight + kTrackCount * kRowHeight + (kTrackCount - 1) * kRowGap + kFooter;

constexpr float kTextLeft = 140;  // past the badge
constexpr platform::Vec2 kBuyButton{330, 112};
// What is left beside the buy button: 1000 - 72 - 140 - 330 - 14 - 20 = 424. The 14 is the
// button's inset from the row's right edge in BuildRow and must change with it; the 20 keeps the
// text off the button.
constexpr float kTextWidth = kCardWidth - 2 * kRowMargin - kTextLeft - kBuyButton.x - 14 - 20;
constexpr float kTitleWidth = 300;

// Owner must offer Upgrade(TrackId) and UpgradeButtonDisableCheck(), and be usable as
// UpgradeTrackFields. Running this again for the same owner and track replaces the labels stored
// before.
template <class Owner>
void BuildRow(platform::UiBuilder& ui, ObjectRef card, const TrackRow& row, size_t index,
              const Ref<Owner>& owner) {
    // Offsets run downward from the card's top, hence the minus: row 0 starts at -170 and row 1 at
    // -(170 + 154) = -324.
    const float top = -(kHeaderHeight + static_cast<float>(index) * (kRowHeight + kRowGap));
    ObjectRef band = hud::Backdrop(ui, card, UiPlace::Row(1, top, kRowHeight, kRowMargin), hud::kRow, names::kPanel,
                                   std::string(row.title));

    const icons::Icon& icon = icons::Of(row.meaning);
    // The badge ends at 18 + 104 = 122, which leaves 18 units before the text at kTextLeft.
    ObjectRef badge = hud::Decoration(ui, band, UiPlace::At(kLeft, {18, 0}, {104, 104}), icon.color,
                                      names::kButtonRound)
                          ->ObjectHandle();
    hud::Decoration(ui, badge, UiPlace::Fill(20), Color::White(), icon.picture);

    hud::Label(ui, band, std::string(row.title), UiPlace::At(kTopLeft, {kTextLeft, -12}, {kTitleWidth, 50}), 36,
               hud::kMuted, platform::UiHAlign::Left);
    // The level label is found as the second text at or under the value label;
    // it ends the title's line, clear of a long value under it.
    Ref<UiText> value = hud::Label(ui, band, "", UiPlace::At(kBottomLeft, {kTextLeft, 12}, {kTextWidth, 72}), 58,
                                   Color::White(), platform::UiHAlign::Left);
    value->Object().SetName("Value");
    // Hung from the value label's top right corner and lifted by 4. Its width is what the title
    // leaves of the text column: 424 - 300 - 12 = 112.
    const UiPlace levelPlace{kTopRight, kTopRight, kBottomRight, {0, 4}, {kTextWidth - kTitleWidth - 12, 50}};
    Ref<UiText> level = hud::Label(ui, value->ObjectHandle(), "", levelPlace, 36, hud::kGold,
                                   platform::UiHAlign::Right);
    level->Object().SetName("Level");

    // The price sits straight on the buy button, whose picture the owner tints.
    const TrackId track = row.track;
    // The handler holds its own copies of the owner's handle and the track id, so it needs neither
    // the row nor this call's arguments once the card is built.
    ObjectRef button = ui.Button(band, UiPlace::At(kRight, {-14, 0}, kBuyButton), Color::Gray(),
                                 [owner, track] { owner->Upgrade(track); });
    button->SetName("Buy");
    hud::WithId(button, "upgrades." + std::string(RulesOf(track).name));
    // A buy moves the money, so the other buttons show at once what it still buys.
    button->GetComponent<platform::UiButton>()->AddListener([owner] { owner->UpgradeButtonDisableCheck(); });
    Ref<UiText> price = hud::Label(ui, button, "", UiPlace::Fill(16), 56, hud::kInk);
    price->Object().SetName("Price");

    // The track's rules hold pointers to members of UpgradeTrackFields, so the same table entry
    // fills either owner. The level label is not stored here, which is why its place under the
    // value label matters.
    UpgradeTrackFields& fields = *owner;
    fields.*RulesOf(track).valueLabel = value;
    fields.*RulesOf(track).priceLabel = price;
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
    for (size_t i = 0; i < kTrackCount; ++i) BuildRow(ui, panel.card, Rows()[i], i, owner);
    return panel;
}

}  // namespace

ObjectRef BuildUpgradePanel(platform::UiBuilder& ui, ObjectRef area, const Ref<Statistics>& statistics) {
    // The close handler looks up upgradeHolder when it is pressed, not now, so it may be made
    // before that field is set below.
    platform::UiCard panel = BuildTrackCard(ui, area, statistics, [statistics] { CloseUpgradePanel(statistics); });
    panel.root->SetName("UpgradeHolder");
    panel.root->SetActive(false);
    statistics->upgradeHolder = panel.root;
    return panel.root;
}

platform::UiCard BuildUpgradeScreen(platform::UiBuilder& ui, ObjectRef area, const Ref<UpgradeController>& controller,
                                    std::function<void()> onClose) {
    return BuildTrackCard(ui, area, controller, std::move(onClose));
}

void OpenUpgradePanel(const Ref<Statistics>& statistics) {
    // Shows whatever root BuildUpgradePanel stored in upgradeHolder; the check after it recolours
    // the buy buttons.
    SetShown(statistics->upgradeHolder, true);
    statistics->UpgradeButtonDisableCheck();
}

void CloseUpgradePanel(const Ref<Statistics>& statistics) { SetShown(statistics->upgradeHolder, false); }

}  // namespace volley::shell

/*
 * Builds the boost shop: a card with one row per entry of a constant table, and a money pack row
 * below them. The entries hold pointers to members of the shop controller, so a single builder can
 * store each row's count label in the shop and bind its buttons to the right methods. Rows share
 * their band and button helpers, and the card's height is computed from the number of rows.
 * Presses go directly to the shop, while a small controller in each boost row receives the USE and
 * GET buttons.
 */
#include "shell/panels/boost_shop_panel.h"

#include <array>
#include <string>
#include <string_view>

#include "engine/game_object.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "rewards/boost_button_controller.h"
#include "rewards/boost_shop_controller.h"
#include "shell/look/advert_wait_look.h"
#include "shell/look/afford_tint.h"
#include "shell/look/hud_kit.h"
#include "shell/look/meaning_icons.h"

namespace volley::shell {
namespace {

using platform::Color;
using platform::ObjectRef;
using platform::Ref;
using platform::UiPlace;
using platform::UiText;
using platform::Vec2;
using namespace platform::ui_anchor;
namespace names = platform::picture_names;
using Shop = BoostShopController;

// One boost row and the shop members it feeds.
struct BoostRow {
    BoostKind boost;
    // Joined into ids such as "boosts.penta.use" and "boosts.penta.get".
    std::string_view id;  // of its buttons, after "boosts."
    std::string_view title;
    std::string_view note;
    // Names a field of the shop, not a label: it has a target only once applied to a shop object,
    // as BuildBoostRow does when it stores the new label there.
    Ref<UiText> Shop::*countLabel;
    void (Shop::*use)();
    // What the GET button calls, the one with the advert mark.
    void (Shop::*get)();
};

// The order here is the order of the rows on the card.
const std::array<BoostRow, 4> kBoostRows{{
    {BoostKind::PentaEarnings, "penta", "5X EARNINGS", "Every ball hit pays five times", &Shop::PentaEarningCountTxt,
     &Shop::UsePentaEarnings, &Shop::PentaEarningsPurchase},
    {BoostKind::TapBooster, "tap", "TAP BOOST", "Taps hit five times harder", &Shop::TapBoosterCountTxt,
     &Shop::UseTapBooster, &Shop::TapBoosterPurchase},
    {BoostKind::HalfLifeBlocks, "halflife", "HALF LIFE", "Every block loses half its points",
     &Shop::HalfLifeBlocksCountTxt, &Shop::UseHalfLifeBlocks, &Shop::HalfLifeBlocksPurchase},
    {BoostKind::DestroyAllBlocks, "destroyall", "DESTROY ALL", "Clears the whole field", &Shop::DestroyAllBlocksCountTxt,
     &Shop::UseDestroyAllBlocks, &Shop::DestroyAllBlocksAdvertPurchase},
}};

constexpr Color kAdvertCall = Color::FromBytes(170, 84, 255);

// Card geometry, canvas units.
constexpr float kCardWidth = 1000;
constexpr float kHeaderHeight = 170;
constexpr float kRowHeight = 176;
constexpr float kRowGap = 14;
constexpr float kRowMargin = 36;
constexpr float kFooter = 40;
// The size is part of the array's type, so this can be constexpr although the table is only const.
// A further row outside the table must be counted here too, or the card comes out too short.
constexpr size_t kRowCount = kBoostRows.size() + 1;  // and the money pack
// Five rows and four gaps: 170 + 5 * 176 + 4 * 14 + 40 = 1146.
constexpr float kCardHeight =
    kHeaderHeight + kRowCount * kRowHeight + (kRowCount - 1) * kRowGap + kFooter;
constexpr float kTextLeft = 150;
constexpr float kBandWidth = kCardWidth - 2 * kRowMargin;
constexpr float kEdge = 24;  // between the band's right edge and its last button
constexpr float kButtonGap = 14;
constexpr Vec2 kActionButton{210, 112};
constexpr Vec2 kBuyButton{230, 112};

// The room left of a row's buttons for its texts.
constexpr float TextWidth(float buttonsWidth) { return kBandWidth - kTextLeft - kEdge - buttonsWidth - 16; }

// Turns a method pointer into a button callback with its own copy of the shop handle. Going
// through (*shop) means the handle type needs no ->* operator of its own.
std::function<void()> Bound(const Ref<Shop>& shop, void (Shop::*operation)()) {
    return [shop, operation] { ((*shop).*operation)(); };
}

ObjectRef RowBand(platform::UiBuilder& ui, ObjectRef card, size_t index, std::string_view title,
                  icons::Meaning meaning, float textWidth) {
    const icons::Icon& icon = icons::Of(meaning);
    // Distance down from the card's top, hence negative. Row 1 starts at -(170 + 190) = -360. The
    // last, row 4, starts at -930 and ends at -1106, which leaves exactly the footer of 40.
    const float top = -(kHeaderHeight + static_cast<float>(index) * (kRowHeight + kRowGap));
    ObjectRef band = hud::Backdrop(ui, card, UiPlace::Row(1, top, kRowHeight, kRowMargin), hud::kRow, names::kPanel,
                                   std::string(title));
    ObjectRef badge = hud::Decoration(ui, band, UiPlace::At(kLeft, {20, 0}, {112, 112}), icon.color,
                                      names::kButtonRound)
                          ->ObjectHandle();
    hud::Decoration(ui, badge, UiPlace::Fill(24), Color::White(), icon.picture);
    hud::Label(ui, band, std::string(title), UiPlace::At(kTopLeft, {kTextLeft, -18}, {textWidth, 56}), 46, Color::White(),
               platform::UiHAlign::Left);
    return band;
}

// A rounded button with a caption; an advert button carries a small play mark.
ObjectRef ActionButton(platform::UiBuilder& ui, ObjectRef band, Vec2 offset, Vec2 size, Color color,
                       std::string caption, std::string id, std::function<void()> onClick, bool advert) {
    ObjectRef button = ui.Button(band, UiPlace::At(kRight, offset, size), color, std::move(onClick));
    // On a button 112 high the mark is about 47 wide, so an advert caption starts at 73 instead of
    // 14 and does not run under the mark.
    const float iconSize = advert ? size.y * 0.42f : 0;
    if (advert) {
        ObjectRef mark = hud::Decoration(ui, button, UiPlace::At(kLeft, {26, 0}, {iconSize, iconSize}), Color::White(),
                                         names::kIconPlay)
                             ->ObjectHandle();
        // Only advert buttons get the waiting look; it is given the mark so that it can work with
        // it.
        ShowAdvertWaiting(ui, button, color, mark, iconSize);
    }
    hud::Label(ui, button, std::move(caption),
               UiPlace::Span(kBottomLeft, kTopRight, {advert ? 26 + iconSize : 14, 18}, {14, 18}), 48,
               Color::White());
    return hud::WithId(button, std::move(id));
}

void BuildBoostRow(platform::UiBuilder& ui, ObjectRef card, const BoostRow& row, size_t index,
                   const Ref<Shop>& shop) {
    // Only this boost is also sold for money. Its buy button calls DestroyAllBlocksPurchase, while
    // GET uses the advert method from the table.
    const bool buyable = row.boost == BoostKind::DestroyAllBlocks;
    // Two buttons take 210 + 230 + 14 = 454 units and leave 284 for the texts; a single one leaves
    // 528.
    const float textWidth = TextWidth(kActionButton.x + (buyable ? kBuyButton.x + kButtonGap : 0));
    ObjectRef band = RowBand(ui, card, index, row.title, icons::OfBoost(row.boost), textWidth);
    hud::Label(ui, band, std::string(row.note), UiPlace::At(kBottomLeft, {kTextLeft, 60}, {textWidth, 44}), 32,
               hud::kMuted, platform::UiHAlign::Left);
    Ref<UiText> owned = hud::Label(ui, band, "OWNED", UiPlace::At(kBottomLeft, {kTextLeft, 16}, {130, 40}), 30,
                                   hud::kMuted, platform::UiHAlign::Left);
    // A child of the "OWNED" label, placed relative to it, so the two move together.
    Ref<UiText> count = hud::Label(ui, owned->ObjectHandle(), "0", hud::RightOf({90, 40}, 12), 36, hud::kGold,
                                   platform::UiHAlign::Left);
    count->Object().SetName("Count");
    (*shop).*row.countLabel = count;

    const std::string prefix = "boosts." + std::string(row.id);
    // With a buy button at the edge, USE and GET move left past it: -(24 + 230 + 14) = -268.
    // Otherwise they sit at -24.
    const float actionX = buyable ? -(kEdge + kBuyButton.x + kButtonGap) : -kEdge;
    if (buyable) {
        ObjectRef buy = ActionButton(ui, band, {-kEdge, 0}, kBuyButton, Color::Orange(), "", prefix + ".buy",
                                     Bound(shop, &Shop::DestroyAllBlocksPurchase), false);
        // The price sits on the button, coin first.
        hud::Decoration(ui, buy, UiPlace::At(kLeft, {20, 0}, {54, 54}), Color::White(), names::kIconCoin);
        shop->destroyAllBlocksText =
            hud::Label(ui, buy, "", UiPlace::Span(kBottomLeft, kTopRight, {80, 18}, {16, 18}), 48, hud::kInk);
        shop->destroyAllBlocksText->Object().SetName("Price");
        // A function rather than a stored flag, so the answer reflects the shop's state at the
        // time it is asked.
        buy->AddComponent<AffordTint>()->canBuy = [shop] { return shop->CanBuyDestroyAllBlocks(); };
    }
    // USE and GET have the same place and size, so only one of them should be active at a time.
    ObjectRef use = ActionButton(ui, band, {actionX, 0}, kActionButton, hud::kGo, "USE", prefix + ".use",
                                 Bound(shop, row.use), false);
    ObjectRef get = ActionButton(ui, band, {actionX, 0}, kActionButton, kAdvertCall, "GET", prefix + ".get",
                                 Bound(shop, row.get), true);
    // Gets both buttons, the count label and the boost kind, which is all it needs to tell this
    // row from the others.
    Ref<BoostButtonController> switcher = band->AddComponent<BoostButtonController>();
    switcher->useButton = use;
    switcher->purchaseButton = get;
    switcher->countText = count;
    switcher->boost = row.boost;
    // The row starts with GET showing, in line with the count label's initial "0".
    use->SetActive(false);
}

// This row has a single GET button, so it has no count label and no BoostButtonController.
void BuildMoneyPackRow(platform::UiBuilder& ui, ObjectRef card, size_t index, const Ref<Shop>& shop) {
    const icons::Icon& money = icons::Of(icons::Meaning::Money);
    ObjectRef band = RowBand(ui, card, index, "MONEY PACK", icons::Meaning::Money, TextWidth(kActionButton.x));
    hud::Decoration(ui, band, UiPlace::At(kBottomLeft, {kTextLeft, 22}, {56, 56}), money.color, money.picture);
    // Starts 10 units after the 56-wide coin. Both are centred 50 above the band's bottom: 22 + 28
    // and 16 + 34.
    shop->moneyPackText = hud::Label(ui, band, "", UiPlace::At(kBottomLeft, {kTextLeft + 66, 16}, {300, 68}), 56,
                                     hud::kGold, platform::UiHAlign::Left);
    shop->moneyPackText->Object().SetName("MoneyPack");
    ActionButton(ui, band, {-kEdge, 0}, kActionButton, kAdvertCall, "GET", "boosts.moneypack.get",
                 Bound(shop, &Shop::MoneyPackPurchase), true);
}

}  // namespace

ObjectRef BuildBoostShopPanel(platform::UiBuilder& ui, ObjectRef area, const Ref<Shop>& shop) {
    platform::UiCard panel = hud::PanelCard(ui, area, {kCardWidth, kCardHeight}, "BOOSTS", "boostShop",
                                            "boosts.close", [shop] { shop->CloseBoostShopPanel(); });
    panel.root->SetName("BoostShopPanel");
    for (size_t i = 0; i < kBoostRows.size(); ++i) BuildBoostRow(ui, panel.card, kBoostRows[i], i, shop);
    // The index after the last boost puts this row at the bottom, in the extra place kRowCount
    // allows for.
    BuildMoneyPackRow(ui, panel.card, kBoostRows.size(), shop);
    shop->boostShopPanel = panel.root;
    return panel.root;
}

}  // namespace volley::shell

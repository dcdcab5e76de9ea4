/*
 * Fills the ball shop's card with a header and a two-column grid, one cell per skin of the
 * content. Each cell carries a controller that receives the skin's data, its buy and select
 * buttons and its in-use mark, and button presses go straight to that controller. The cells also
 * share the header's picture of the skin in use, so the header has to be built first. At the end
 * that picture is set to the active skin.
 */
#include "shell/panels/ball_shop_rows.h"

#include <algorithm>
#include <string>

#include "engine/game_object.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "rewards/ball_skins.h"
#include "shell/look/hud_kit.h"

namespace volley::shell {
namespace {

using platform::Color;
using platform::ObjectRef;
using platform::Ref;
using platform::UiPlace;
using platform::Vec2;
using namespace platform::ui_anchor;
namespace names = platform::picture_names;

constexpr int kColumns = 2;
constexpr float kHeaderTop = 170;  // under the card's title
constexpr Vec2 kCell{440, 220};
constexpr Vec2 kCellGap{24, 16};
// The header starts at 170 and is 110 high, so this leaves 20 units between it and the grid.
constexpr float kGridTop = 300;
// A thumb's width high at 1080 across: the phone guides' smallest touch target.
constexpr Vec2 kCellButton{220, 88};
constexpr Color kSelect = hud::kProgress;

// Money, with the picture of the skin in use beside it.
Ref<platform::UiImage> AddHeader(platform::UiBuilder& ui, ObjectRef body, Ref<BallShopController>& shop) {
    ObjectRef header =
        hud::Backdrop(ui, body, UiPlace::Row(1, -kHeaderTop, 110, 40), hud::kRow, names::kPanel, "Header");
    hud::Decoration(ui, header, UiPlace::At(kLeft, {24, 0}, {76, 76}), hud::kGold, names::kIconCoin);
    // The caller's reference is set here, and the money label is then stored through it.
    shop = header->AddComponent<BallShopController>();
    shop->moneyText = hud::Label(ui, header, "", UiPlace::At(kLeft, {116, 0}, {420, 80}), 60, Color::White(),
                                 platform::UiHAlign::Left);
    shop->moneyText->Object().SetName("Money");
    hud::Label(ui, header, "ACTIVE", UiPlace::At(kRight, {-124, 0}, {200, 60}), 36, hud::kMuted,
               platform::UiHAlign::Right);
    auto inUse = hud::Decoration(ui, header, UiPlace::At(kRight, {-20, 0}, {88, 88}), Color::White(), names::kBall);
    // Skin pictures go into a square box; without this, one of another shape would be stretched.
    inUse->preserveAspect = true;
    inUse->Object().SetName("InUse");
    return inUse;
}

// Buy, select and the in-use mark all take this one place, so a cell keeps its layout whichever of
// them is showing.
UiPlace ButtonPlace() { return UiPlace::At(kBottomRight, {-24, 28}, kCellButton); }

// Above a cell's button: what the skin's state is, in words.
void StateNote(platform::UiBuilder& ui, ObjectRef button, const std::string& words, Color color) {
    // A child of the button it describes, so the words come and go with that button and need no
    // switching of their own.
    hud::Label(ui, button, words, {kTop, kTop, kBottom, {0, 30}, {kCellButton.x, 56}}, 38, color)
        ->Object()
        .SetName("State");
}

ObjectRef CellButton(platform::UiBuilder& ui, ObjectRef cell, Color color, const std::string& caption,
                     const std::string& id, std::function<void()> onClick) {
    ObjectRef button = hud::CaptionButton(ui, cell, ButtonPlace(), color, caption, std::move(onClick));
    button->SetName(caption);
    return hud::WithId(button, id);
}

// The buy button carries the price, so an owned skin shows none.
ObjectRef BuyButton(platform::UiBuilder& ui, ObjectRef cell, BallButtonController& group, const std::string& id,
                    std::function<void()> onClick) {
    ObjectRef button = ui.Button(cell, ButtonPlace(), Color::Orange(), std::move(onClick));
    button->SetName("BUY");
    hud::Decoration(ui, button, UiPlace::At(kLeft, {14, 0}, {50, 50}), hud::kInk, names::kIconCoin);
    // Left empty and handed to the cell's controller, which is why the controller is passed in and
    // must exist before this button.
    group.priceText = hud::Label(ui, button, "", UiPlace::Span(kBottomLeft, kTopRight, {72, 14}, {14, 14}), 44,
                                 hud::kInk);
    group.priceText->Object().SetName("Price");
    StateNote(ui, button, "BUY", hud::kGold);
    return hud::WithId(button, id);
}

Ref<BallButtonController> AddCell(platform::UiBuilder& ui, ObjectRef body, const BallSkinContent& skin, int index,
                                  const Ref<platform::UiImage>& inUse) {
    // Columns lie either side of the centre and rows go down. Index 3 is column 1, row 1: x is 0.5
    // * 464 = 232 and y is -300 - 236 = -536. The -0.5 centres exactly two columns, so another
    // kColumns needs another offset.
    const Vec2 at{(static_cast<float>(index % kColumns) - 0.5f) * (kCell.x + kCellGap.x),
                  -kGridTop - static_cast<float>(index / kColumns) * (kCell.y + kCellGap.y)};
    ObjectRef cell = hud::Backdrop(ui, body, UiPlace::At(kTop, at, kCell), hud::kRow, names::kPanel,
                                   "Skin " + std::to_string(skin.id));
    auto picture = hud::Decoration(ui, cell, UiPlace::At(kLeft, {28, 0}, {150, 150}), skin.color, skin.picture);
    picture->preserveAspect = true;

    Ref<BallButtonController> group = cell->AddComponent<BallButtonController>();
    group->ballSkinId = skin.id;
    group->ballPriceMultiplier = skin.priceMultiplier;
    group->ballSprite = skin.picture;
    group->ballSpriteColor = skin.color;
    // The same header picture goes to each cell, not one of its own.
    group->ballSpriteRenderer = inUse;
    const std::string id = std::to_string(skin.id);
    // The callbacks copy the handle, so the controller is added before the buttons. Each tests the
    // handle when pressed, as the cell may be gone by then.
    group->purchaseButton = BuyButton(ui, cell, *group, "balls.buy." + id, [group] {
        if (group) group->BallBuyButton();
    });
    group->selectButton = CellButton(ui, cell, kSelect, "SELECT", "balls.select." + id, [group] {
        if (group) group->BallSelectButton();
    });
    StateNote(ui, group->selectButton, "OWNED", hud::kMuted);
    // A plain backdrop with no callback, so the skin in use offers nothing to press.
    ObjectRef mark = hud::Backdrop(ui, cell, ButtonPlace(), {hud::kGo.r, hud::kGo.g, hud::kGo.b, 0.22f},
                                   names::kPanel, "InUseMark");
    hud::Label(ui, mark, "ACTIVE", UiPlace::Fill(10), 40, hud::kGo);
    StateNote(ui, mark, "OWNED", hud::kMuted);
    group->selectedButton = mark;
    return group;
}

}  // namespace

std::vector<Ref<BallButtonController>> BuildBallShopRows(platform::UiBuilder& ui, ObjectRef body,
                                                         const GameContent& content) {
    Ref<BallShopController> shop;
    Ref<platform::UiImage> inUse = AddHeader(ui, body, shop);
    std::vector<int32_t> ids;
    // Gathered before the cells are built, because each one gets the full list, including skins
    // that come after it.
    for (const BallSkinContent& skin : content.ballSkins) ids.push_back(skin.id);
    std::vector<Ref<BallButtonController>> groups;
    for (size_t i = 0; i < content.ballSkins.size(); ++i) {
        groups.push_back(AddCell(ui, body, content.ballSkins[i], static_cast<int>(i), inUse));
        groups.back()->shopSkinIds = ids;
    }
    // The header shows the skin in use from the start: skin 0 when the saved one is not on offer.
    const auto shown = std::find(ids.begin(), ids.end(), ball_skins::ActiveId()) != ids.end() ? ball_skins::ActiveId()
                                                                                                : ball_skins::kStarterSkin;
    // If no skin has the wanted id, the header keeps the white ball from AddHeader. If two skins
    // shared an id, the later one would win.
    for (const BallSkinContent& skin : content.ballSkins) {
        if (skin.id != shown) continue;
        inUse->SetPicture(skin.picture);
        inUse->color = skin.color;
    }
    return groups;
}

}  // namespace volley::shell

/*
 * Builds a coin, the full amount and a pill with the short form under one root, and gives them to
 * an InlineRow as the parts before, in and after its label.
 */
#include "shell/hud/money_row.h"

#include <cmath>

#include "engine/game_object.h"
#include "engine/ui/ui_text.h"
#include "shell/look/hud_kit.h"
#include "shell/look/inline_row.h"

namespace volley::shell::hud {

using platform::Color;
using platform::UiPlace;
using platform::Vec2;
using namespace platform::ui_anchor;
namespace names = platform::picture_names;

constexpr float kLeastShare = 0.6f;

MoneyRow BuildMoneyRow(platform::UiBuilder& ui, platform::ObjectRef parent, const UiPlace& place) {
    const float height = place.size.y;
    // Sizes are shares of the row's height: at 100 the coin is 77 square and the pill 154 by 69.
    const Vec2 coin{height * 0.77f, height * 0.77f};
    const Vec2 pill{height * 1.54f, height * 0.69f};
    MoneyRow money;
    money.root = ui.Rect(parent, place, "Money");
    platform::Ref<InlineRow> row = money.root->AddComponent<InlineRow>();
    row->before = Decoration(ui, money.root, UiPlace::At(kLeft, {}, coin), kGold, names::kIconCoin)->ObjectHandle();
    // What the coin, the pill and the gaps on both sides of the text leave over. It reads the
    // row's gap, so the row has to exist first.
    const float textWidth = place.size.x - coin.x - pill.x - 2 * row->gap;
    money.full = Label(ui, money.root, "0", UiPlace::At(kLeft, {}, {textWidth, height}), std::round(height * 0.69f),
                       Color::White(), platform::UiHAlign::Left);
    money.full->Object().SetName("MoneyText");
    // Never below 60 % of its size: an amount too long for that is cut at a
    // group mark, and the pill beside it carries the value.
    money.full->minFontSize = money.full->fontSize * kLeastShare;
    money.full->ellipsis = true;
    money.full->cutBefore = '.';
    row->label = money.full;
    row->after = Decoration(ui, money.root, UiPlace::At(kRight, {}, pill), kControl, names::kBar)->ObjectHandle();
    // A child of the pill, so it moves along with it; the pill must be built before.
    money.shortForm = Label(ui, row->after, "0", UiPlace::Fill(10), std::round(height * 0.42f), kGold);
    money.shortForm->Object().SetName("MoneySuffixText");
    return money;
}

}  // namespace volley::shell::hud

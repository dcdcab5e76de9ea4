#include "economy/upgrade_track_view.h"

#include "economy/scene_widgets.h"
#include "foundations/number_format.h"
#include "platform/engine/game_object.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"

namespace volley {
namespace {

platform::Ref<platform::UiText> LevelLabelUnder(const platform::Ref<platform::UiText>& valueLabel) {
    if (!valueLabel) return {};
    auto texts = valueLabel->Object().GetComponentsInChildren<platform::UiText>(true);
    return texts.size() > 1 ? texts[1] : platform::Ref<platform::UiText>{};
}

platform::Ref<platform::UiImage> BuyButtonBackground(const platform::Ref<platform::UiText>& priceLabel) {
    if (!priceLabel) return {};
    for (platform::ObjectRef up = priceLabel->Object().Parent(); up; up = up->Parent()) {
        if (auto image = up->GetComponent<platform::UiImage>()) return image;
    }
    return {};
}

// A maxed track's button turns into a smaller capsule badge: nothing more to
// buy there. Its colour stays the buy button's, as the colouring rule says.
void ShowMaxedAsBadge(const platform::Ref<platform::UiText>& priceLabel, bool maxed) {
    platform::Ref<platform::UiImage> background = BuyButtonBackground(priceLabel);
    if (!background) return;
    constexpr float kCapsuleEnds = 56;  // half the button's height: round ends
    background->cornerSize = maxed ? kCapsuleEnds : 0;
    const float scale = maxed ? 0.72f : 1.f;  // evenly, so "MAX" keeps its shape
    background->Object().SetLocalScale({scale, scale, 1});
}

}  // namespace

void ShowTrack(TrackId track, const TrackView& view) {
    view.price = NextLevelPrice(track, view.level);
    SetLabel(view.priceLabel, GetSuffix(view.price));
    SetLabel(view.valueLabel, ValueLabel(track, view.level));
    platform::Ref<platform::UiText> levelLabel = LevelLabelUnder(view.valueLabel);
    SetLabel(levelLabel, LevelLabel(view.level));
    const bool maxed = AtMaxLevel(track, view.level);
    ShowMaxedAsBadge(view.priceLabel, maxed && RulesOf(track).maxShownOn == MaxShownOn::Price);
    if (!maxed) return;
    switch (RulesOf(track).maxShownOn) {
        case MaxShownOn::Price: SetLabel(view.priceLabel, "MAX"); break;
        case MaxShownOn::Level: SetLabel(levelLabel, "MAX"); break;
        case MaxShownOn::Never: break;
    }
}

void ColourBuyButton(TrackId track, const TrackView& view, const DecimalValue& money) {
    platform::Ref<platform::UiImage> background = BuyButtonBackground(view.priceLabel);
    if (!background) return;
    const bool lit = BuyButtonLit(track, view.price, money, view.level);
    background->color = lit ? platform::Color::Orange() : platform::Color::Gray();
}

}  // namespace volley

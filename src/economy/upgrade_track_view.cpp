/*
 * Shows an upgrade track on its labels and colours its buy button. The labels for a track's level
 * and the button's background are not held by the view but found from the value and price labels
 * in the object tree. ShowTrack also stores the new price, which ColourBuyButton later reads, so
 * it has to run first after a level change.
 */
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
    // The search starts at the parent, so an image on the label's own object is not taken for the
    // button.
    for (platform::ObjectRef up = priceLabel->Object().Parent(); up; up = up->Parent()) {
        if (auto image = up->GetComponent<platform::UiImage>()) return image;
    }
    return {};
}

}  // namespace

void ShowTrack(TrackId track, const TrackView& view) {
    // The view is const but its members are references, so this writes the holder's own price
    // field.
    view.price = NextLevelPrice(track, view.level);
    SetLabel(view.priceLabel, GetSuffix(view.price));
    SetLabel(view.valueLabel, ValueLabel(track, view.level));
    platform::Ref<platform::UiText> levelLabel = LevelLabelUnder(view.valueLabel);
    SetLabel(levelLabel, LevelLabel(view.level));
    if (!AtMaxLevel(track, view.level)) return;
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

/*
 * Draws a track onto its labels and buy button, reaching the fields through the rules table's
 * member pointers. ShowTrack works from the level alone, stores the next price and writes the
 * texts. ColourBuyButton reads that stored price, so it gives the right colour only after
 * ShowTrack has run for the current level. Both find the button's image by climbing from the price
 * label, and leave it alone when there is none.
 */
#include "economy/upgrade_track_view.h"

#include "engine/game_object.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "foundations/number_format.h"
#include "widgets/scene_widgets.h"

namespace volley {
namespace {

platform::Ref<platform::UiText> LevelLabelUnder(const platform::Ref<platform::UiText>& valueLabel) {
    if (!valueLabel) return {};
    auto texts = valueLabel->Object().GetComponentsInChildren<platform::UiText>(true);
    // The first entry is taken to be the value label itself, so with fewer than two texts there is
    // no level label and an empty handle goes back.
    return texts.size() > 1 ? texts[1] : platform::Ref<platform::UiText>{};
}

platform::Ref<platform::UiImage> BuyButtonBackground(const platform::Ref<platform::UiText>& priceLabel) {
    if (!priceLabel) return {};
    // The climb starts at the parent, so an image on the label's own object is passed over and the
    // nearest one above it wins.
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
    const float scale = maxed ? 0.8f : 1.f;  // evenly, so "MAX" keeps its shape
    background->Object().SetLocalScale({scale, scale, 1});
}

}  // namespace

void ShowTrack(TrackId track, UpgradeTrackFields& fields) {
    const TrackRules& rules = RulesOf(track);
    const int32_t level = fields.*rules.level;
    const platform::Ref<platform::UiText>& priceLabel = fields.*rules.priceLabel;
    const platform::Ref<platform::UiText>& valueLabel = fields.*rules.valueLabel;
    fields.*rules.price = NextLevelPrice(track, level);
    SetLabel(priceLabel, GetSuffix(fields.*rules.price));
    SetLabel(valueLabel, ValueLabel(track, level));
    platform::Ref<platform::UiText> levelLabel = LevelLabelUnder(valueLabel);
    SetLabel(levelLabel, LevelLabel(level));
    const bool maxed = AtMaxLevel(track, level);
    // Called below the top level as well, so a track whose level has dropped back gets corner size
    // 0 and full scale again.
    ShowMaxedAsBadge(priceLabel, maxed && rules.maxShownOn == MaxShownOn::Price);
    if (!maxed) return;
    // "MAX" replaces a text written above, so this step has to come last.
    switch (rules.maxShownOn) {
        case MaxShownOn::Price: SetLabel(priceLabel, "MAX"); break;
        case MaxShownOn::Level: SetLabel(levelLabel, "MAX"); break;
        case MaxShownOn::Never: break;
    }
}

void ColourBuyButton(TrackId track, const UpgradeTrackFields& fields, const DecimalValue& money) {
    const TrackRules& rules = RulesOf(track);
    platform::Ref<platform::UiImage> background = BuyButtonBackground(fields.*rules.priceLabel);
    if (!background) return;
    const bool lit = BuyButtonLit(track, fields.*rules.price, money, fields.*rules.level);
    background->color = lit ? platform::Color::Orange() : platform::Color::Gray();
}

}  // namespace volley

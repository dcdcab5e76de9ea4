#include "shell/hud/toast_view.h"

#include "engine/game_object.h"
#include "engine/ui/ui_builder.h"
#include "shell/look/hud_kit.h"
#include "widgets/save_notice.h"
#include "widgets/toast.h"

namespace volley::shell {

namespace {
// A card a shade lighter than the field, so it reads against it; a soft shadow lifts it.
constexpr platform::Color kToastCard{hud::kCard.r, hud::kCard.g, hud::kCard.b, 0.96f};
constexpr float kBelowTopBand = 110;  // under the pills of the timed boosts
}  // namespace

void BuildToast(platform::UiBuilder& ui, platform::ObjectRef canvas) {
    using namespace platform::ui_anchor;
    const platform::UiPlace place =
        platform::UiPlace::At(kTop, {0, -(hud::kTopBandHeight + kBelowTopBand)}, {780, 124});
    // The holder is what the toast switches on and off; the shadow comes first
    // among its children so that it is drawn under the card, not over it.
    platform::ObjectRef holder = ui.Rect(canvas, place, "Toast");
    hud::Decoration(ui, holder, platform::UiPlace::Centre({780 * 1.12f, 124 * 1.5f}, {0, -10}), {0, 0, 0, 0.6f},
                    platform::picture_names::kPanelShadow);
    platform::ObjectRef card =
        hud::Decoration(ui, holder, platform::UiPlace::Fill(), kToastCard, platform::picture_names::kPanel)
            ->ObjectHandle();
    card->SetName("Card");
    platform::Ref<Toast> toast = holder->AddComponent<Toast>();
    holder->GetWorld().Parts().Provide(toast);
    toast->messageText = hud::Label(ui, card, "", platform::UiPlace::Fill(20), 48, platform::Color::White());
    toast->messageText->Object().SetName("Message");
    // On the canvas, not the toast: the toast is switched off between messages.
    canvas->AddComponent<SaveNotice>();
}

}  // namespace volley::shell

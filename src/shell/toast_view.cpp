/*
 * Builds the toast card under the top band of the canvas and gives its Toast component the label
 * that holds the message.
 */
#include "shell/toast_view.h"

#include "economy/toast.h"
#include "platform/engine/game_object.h"
#include "platform/ui/ui_builder.h"
#include "shell/hud_kit.h"

namespace volley::shell {

namespace {
constexpr platform::Color kToastCard{0.04f, 0.05f, 0.11f, 0.92f};
constexpr float kBelowTopBand = 110;  // under the pills of the timed boosts
}  // namespace

void BuildToast(platform::UiBuilder& ui, platform::ObjectRef canvas) {
    using namespace platform::ui_anchor;
    // The offset is negative because it runs down from the top edge: the band's height plus 110
    // units.
    const platform::UiPlace place =
        platform::UiPlace::At(kTop, {0, -(hud::kTopBandHeight + kBelowTopBand)}, {780, 124});
    platform::ObjectRef card = hud::Decoration(ui, canvas, place, kToastCard, platform::picture_names::kPanel)
                                   ->ObjectHandle();
    card->SetName("Toast");
    platform::Ref<Toast> toast = card->AddComponent<Toast>();
    // Empty until a message is set.
    toast->messageText = hud::Label(ui, card, "", platform::UiPlace::Fill(20), 48, platform::Color::White());
    toast->messageText->Object().SetName("Message");
}

}  // namespace volley::shell

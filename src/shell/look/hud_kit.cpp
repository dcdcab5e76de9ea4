/*
 * Builds the small pieces that bands and panels are made of, on top of UiBuilder. Decoration is
 * the base for pictures that let presses through, and both Backdrop and the icon of
 * RoundIconButton rest on it, while CaptionButton prints through Label. PanelCard joins the
 * builder's card with WithId and NamePanel and returns it switched off.
 */
#include "shell/look/hud_kit.h"

#include "engine/game_object.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_text.h"

namespace volley::shell::hud {

using platform::Color;
using platform::ObjectRef;
using platform::UiPlace;

platform::Ref<platform::UiImage> Decoration(platform::UiBuilder& ui, ObjectRef parent, const UiPlace& place,
                                            Color color, std::string_view picture) {
    auto image = ui.Image(parent, place, color, picture)->GetComponent<platform::UiImage>();
    image->SetRaycastTarget(false);
    return image;
}

ObjectRef Backdrop(platform::UiBuilder& ui, ObjectRef parent, const UiPlace& place, Color color,
                   std::string_view picture, std::string name) {
    ObjectRef backdrop = Decoration(ui, parent, place, color, picture)->ObjectHandle();
    backdrop->SetName(std::move(name));
    return backdrop;
}

// Returns the text component rather than its object, so a caller can keep it for later changes;
// Object() leads back to the object.
platform::Ref<platform::UiText> Label(platform::UiBuilder& ui, ObjectRef parent, std::string text,
                                      const UiPlace& place, float fontSize, Color color, platform::UiHAlign align) {
    return ui.Text(parent, std::move(text), place, fontSize, color, align)->GetComponent<platform::UiText>();
}

// The object must already carry a UiButton, since the component is used without a check.
ObjectRef WithId(ObjectRef button, std::string id) {
    button->GetComponent<platform::UiButton>()->id = std::move(id);
    return button;
}

void NamePanel(ObjectRef root, std::string name) { root->AddComponent<platform::UiPanel>()->name = std::move(name); }

platform::UiCard PanelCard(platform::UiBuilder& ui, ObjectRef area, platform::Vec2 size, std::string title,
                           std::string panelName, std::string closeId, std::function<void()> onClose) {
    platform::UiCardStyle style;
    style.size = size;
    style.cardColor = kCard;
    style.dim = kDim;
    style.title = std::move(title);
    style.titleSize = 76;
    style.onClose = std::move(onClose);
    platform::UiCard panel = ui.Card(area, style);
    WithId(panel.closeButton, std::move(closeId));
    NamePanel(panel.root, std::move(panelName));
    // The card is built complete and then hidden, so whoever opens the panel only has to switch
    // the root on.
    panel.root->SetActive(false);
    return panel;
}

ObjectRef RoundIconButton(platform::UiBuilder& ui, ObjectRef parent, const UiPlace& place, std::string_view icon,
                          std::function<void()> onClick, Color color, Color iconColor) {
    // The inset comes from the width alone, which suits a square place: a 104-unit disc gets 17.7
    // on each side, leaving the icon about 68.6 across. The icon takes no presses, so they land on
    // the disc.
    ObjectRef button = ui.Button(parent, place, color, std::move(onClick), platform::picture_names::kButtonRound);
    // The icon fills about two thirds of the disc, as on a phone's own controls.
    Decoration(ui, button, UiPlace::Fill(place.size.x * 0.17f), iconColor, icon)->Object().SetName("Icon");
    return button;
}

ObjectRef CaptionButton(platform::UiBuilder& ui, ObjectRef parent, const UiPlace& place, Color color,
                        std::string caption, std::function<void()> onClick) {
    ObjectRef button = ui.Button(parent, place, color, std::move(onClick));
    // Both inset and font follow the button's height: at 100 units the inset is 18, which leaves
    // 64 for a font of 42.
    Label(ui, button, std::move(caption), UiPlace::Fill(place.size.y * 0.18f), place.size.y * 0.42f,
          Color::White())
        ->Object()
        .SetName("Caption");
    return button;
}

UiPlace RightOf(platform::Vec2 size, float gap) {
    // Both anchors are the same point, so the size does not stretch with the parent.
    return {platform::ui_anchor::kRight, platform::ui_anchor::kRight, platform::ui_anchor::kLeft, {gap, 0}, size};
}

}  // namespace volley::shell::hud

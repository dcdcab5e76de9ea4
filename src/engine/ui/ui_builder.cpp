/*
 * Builds interface elements in small steps: Placed makes a named object with a UiRect, Image and
 * Text add a graphic to it, and buttons, bars, sliders and cards are put together from those.
 * Parts are created back to front, because siblings draw in order and later ones cover earlier
 * ones. Graphics catch presses unless told otherwise, so the decorative parts of bars and cards
 * switch that off.
 */
#include "engine/ui/ui_builder.h"

#include "engine/ui/ui_button.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_slider.h"
#include "engine/world.h"

namespace volley::platform {

namespace names = picture_names;

ObjectRef UiBuilder::Canvas(std::string name, int sortOrder) {
    ObjectRef canvas = world_.CreateObject(std::move(name));
    canvas->AddComponent<UiCanvas>()->sortOrder = sortOrder;
    return canvas;
}

ObjectRef UiBuilder::Placed(ObjectRef parent, const UiPlace& place, std::string name) {
    ObjectRef object = world_.CreateObject(std::move(name), parent);
    Ref<UiRect> rect = object->AddComponent<UiRect>();
    rect->anchorMin = place.anchorMin;
    rect->anchorMax = place.anchorMax;
    rect->pivot = place.pivot;
    rect->sizeDelta = place.size;
    rect->SetAnchoredPosition(place.position);
    return object;
}

// An empty name leaves the image a plain block of colour. A picture from the library is kept by
// the image as a bare pointer, so it must outlive the image.
void UiBuilder::Show(UiImage& image, std::string_view picture) const {
    if (picture.empty()) return;
    if (pictures_ != nullptr) image.SetPicture(&pictures_->Get(picture));
    else image.SetPicture(picture);
}

ObjectRef UiBuilder::Rect(ObjectRef parent, const UiPlace& place, std::string name) {
    return Placed(parent, place, std::move(name));
}

ObjectRef UiBuilder::Image(ObjectRef parent, const UiPlace& place, Color color, std::string_view picture) {
    ObjectRef object = Placed(parent, place, "Image");
    Ref<UiImage> image = object->AddComponent<UiImage>();
    image->color = color;
    Show(*image, picture);
    return object;
}

ObjectRef UiBuilder::Text(ObjectRef parent, std::string text, const UiPlace& place, float fontSize, Color color,
                          UiHAlign align) {
    ObjectRef object = Placed(parent, place, "Text");
    Ref<UiText> label = object->AddComponent<UiText>();
    label->text = std::move(text);
    label->fontSize = fontSize;
    label->color = color;
    label->hAlign = align;
    return object;
}

// The UiButton goes on the same object as the image, because a button's tint and normal colour
// apply to the image on its own object.
ObjectRef UiBuilder::Button(ObjectRef parent, const UiPlace& place, Color color, std::function<void()> onClick,
                            std::string_view picture) {
    ObjectRef object = Image(parent, place, color, picture);
    object->SetName("Button");
    object->AddComponent<UiButton>()->onClick = std::move(onClick);
    return object;
}

// The fill is a child of the back image, so it draws over it. The amount is stored as given and
// clamped to 0..1 when drawn; later changes go through fillAmount on the returned image.
UiBar UiBuilder::Bar(ObjectRef parent, const UiPlace& place, Color back, Color fill, float amount) {
    ObjectRef root = Image(parent, place, back, names::kBar);
    root->SetName("Bar");
    root->GetComponent<UiImage>()->SetRaycastTarget(false);  // shows progress, takes no presses
    ObjectRef filled = Image(root, UiPlace::Fill(), fill, names::kBar);
    filled->SetName("Fill");
    Ref<UiImage> image = filled->GetComponent<UiImage>();
    image->SetRaycastTarget(false);
    image->fillMethod = UiFillMethod::Horizontal;
    image->fillAmount = amount;
    return {root, image};
}

// The fill hangs under the track, while the handle is a sibling made after the track, so it draws
// over both. These images keep catching presses, which go up to the slider on the root.
ObjectRef UiBuilder::Slider(ObjectRef parent, const UiPlace& place, Color track, Color fill, Color handle,
                            std::function<void(float)> onValueChanged) {
    ObjectRef root = Rect(parent, place, "Slider");
    // With a size.y of 60 the track gets 24 and the handle is 60 by 60.
    const float thickness = place.size.y;
    ObjectRef trackImage = Image(root, UiPlace::Row(0.5f, 0, thickness * 0.4f), track, names::kBar);
    trackImage->SetName("Track");
    ObjectRef fillImage =
        Image(trackImage, UiPlace::Span(ui_anchor::kBottomLeft, ui_anchor::kTopLeft), fill, names::kBar);
    fillImage->SetName("Fill");
    ObjectRef knob = Image(root, UiPlace::At(ui_anchor::kLeft, {}, {thickness, thickness}), handle,
                           names::kButtonRound);
    knob->SetName("Handle");
    // Replaces the pivot that came with the place, so the handle is positioned by its centre.
    knob->GetComponent<UiRect>()->pivot = ui_anchor::kCentre;

    Ref<UiSlider> slider = root->AddComponent<UiSlider>();
    slider->fillRect = fillImage;
    slider->handleRect = knob;
    slider->onValueChanged = std::move(onValueChanged);
    return root;
}

// The root catches presses whatever alpha style.dim has, since CatchesPresses does not look at
// colour.
UiCard UiBuilder::Card(ObjectRef parent, const UiCardStyle& style) {
    UiCard parts;
    parts.root = Image(parent, UiPlace::Fill(), style.dim);
    parts.root->SetName("Panel");
    // The shadow's shape lies 22 units inside its picture's edge and fades out
    // past it, so a shadow that much larger than the card hugs it softly;
    // drawn much larger, its flat middle showed as a dark box round the card.
    constexpr float kShadowInset = 22;
    // The inset is added on both sides, so the default 900 by 1100 card gets a 944 by 1144 shadow.
    // The offset of -14 lowers it, as canvas y grows upward.
    ObjectRef shadow = Image(parts.root, UiPlace::Centre(style.size + Vec2{2 * kShadowInset, 2 * kShadowInset}, {0, -14}),
                             {0, 0, 0, 0.8f}, names::kPanelShadow);
    shadow->SetName("Shadow");
    shadow->GetComponent<UiImage>()->SetRaycastTarget(false);
    parts.card = Image(parts.root, UiPlace::Centre(style.size), style.cardColor, names::kPanel);
    parts.card->SetName("Card");
    if (!style.title.empty()) {
        parts.title = Text(parts.card, style.title, UiPlace::Row(1, -40, 110, 150), style.titleSize,
                           style.titleColor);
        parts.title->SetName("Title");
    }
    // onClose is copied into the button, so the same style can build more cards.
    if (style.onClose) {
        parts.closeButton = Button(parts.card, UiPlace::At(ui_anchor::kTopRight, {-30, -30}, {110, 110}),
                                   style.closeColor, style.onClose, names::kButtonRound);
        parts.closeButton->SetName("Close");
        ObjectRef icon = Image(parts.closeButton, UiPlace::Fill(12), Color::White(), names::kIconClose);
        // Leaves a press on the icon to the button beneath it.
        icon->GetComponent<UiImage>()->SetRaycastTarget(false);
    }
    return parts;
}

}  // namespace volley::platform

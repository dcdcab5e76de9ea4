/*
 * Makes a set of buttons behave like tabs. OnStart wires each button's press to click, paints it
 * plain and finally selects the first; click repaints the whole list plain before marking the
 * pressed one. ApplyLook does the painting and changes only the aspects whose flags are on.
 */
#include "shell/look/button_group.h"

#include "engine/game_object.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"

namespace volley {

namespace {
constexpr platform::Color kSelectedImage{0, 0, 0, 1};
constexpr platform::Color kSelectedLabel{1, 1, 1, 1};
constexpr platform::Color kPlainLabel{1, 1, 1, 0.8f};
}  // namespace

void buttonGroup::OnStart() {
    for (const platform::ObjectRef& button : buttons) {
        if (!button) continue;
        if (auto clickable = button->GetComponent<platform::UiButton>()) {
            // The handle is tested at press time, so a press that finds the group gone does
            // nothing.
            platform::Ref<buttonGroup> self = Self<buttonGroup>();
            clickable->AddListener([self, button] {
                if (self) self->click(button);
            });
        }
        notSelected(button);
    }
    // If the first slot is empty, nothing is highlighted and Current() stays empty.
    if (!buttons.empty()) selected(buttons.front());
}

void buttonGroup::click(const platform::ObjectRef& button) {
    for (const platform::ObjectRef& b : buttons) notSelected(b);
    selected(button);
}

// Leaves the previously selected button as it looks, so a change of choice goes through click.
void buttonGroup::selected(const platform::ObjectRef& b) {
    ApplyLook(b, kSelectedImage, {bigWidth, bigHeight}, kSelectedLabel);
    current_ = b;
}

void buttonGroup::notSelected(const platform::ObjectRef& b) {
    ApplyLook(b, color1, {smallWidth, smallHeight}, kPlainLabel);
}

void buttonGroup::ApplyLook(const platform::ObjectRef& b, platform::Color image, platform::Vec2 size,
                            platform::Color label) {
    if (!b) return;
    if (colorChange) {
        if (auto picture = b->GetComponent<platform::UiImage>()) picture->color = image;
    }
    if (sizeChange) {
        if (auto rect = b->GetComponent<platform::UiRect>()) rect->SetSize(size);
    }
    if (textChange) {
        if (auto text = b->GetComponentInChildren<platform::UiText>(true)) text->color = label;
    }
}

}  // namespace volley

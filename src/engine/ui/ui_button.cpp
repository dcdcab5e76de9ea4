/*
 * Turns pointer events into clicks and supplies the tint that the canvas applies when drawing.
 * Down and drag only record the hold; the click is decided on release, when the button must be
 * held, under the pointer, interactable and active.
 */
#include "engine/ui/ui_button.h"

#include "engine/detail/moment_guard.h"
#include "engine/game_object.h"

namespace volley::platform {

Ref<UiImage> UiButton::TargetImage() const { return Object().GetComponent<UiImage>(); }

Color UiButton::NormalColor() const {
    Ref<UiImage> image = TargetImage();
    return image ? image->color : Color::White();
}

void UiButton::SetNormalColor(Color color) {
    if (Ref<UiImage> image = TargetImage()) image->color = color;
}

Color UiButton::LookTint() const {
    if (!interactable) return disabledTint;
    return IsPressed() ? pressedTint : Color::White();
}

void UiButton::Click() {
    // Copied first: an operation may rebind, switch off or destroy this button.
    std::function<void()> primary = onClick;
    std::vector<std::function<void()>> more = listeners_;
    RunMoment(*this, [&](Component&) {
        if (primary) primary();
        for (const auto& listener : more) {
            if (listener) listener();
        }
    });
}

void UiButton::PointerDown(Vec2) {
    hold_.pressed = true;
    hold_.over = true;
}

// Sliding off keeps pressed set, so sliding back on restores the held look and a release there
// fires.
void UiButton::PointerDrag(Vec2, bool overSelf) { hold_.over = overSelf; }

void UiButton::PointerUp(Vec2, bool overSelf) {
    bool fires = hold_.pressed && overSelf && interactable && IsActiveAndEnabled();
    // Cleared before Click, because an operation may destroy this button and its members must not
    // be touched afterwards.
    hold_ = {};
    if (fires) Click();
}

}  // namespace volley::platform

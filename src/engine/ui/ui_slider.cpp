/*
 * Keeps the slider's value within its range and mirrors it into the anchors of the fill and handle
 * rectangles. A pointer position becomes a value through ValueAt and enters through SetValue,
 * which stores it, moves the rectangles and notifies last.
 */
#include "engine/ui/ui_slider.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "engine/ui/ui_rect.h"

namespace volley::platform {

float UiSlider::Clamped(float value) const {
    // std::clamp needs low <= high, so a reversed range is put in order first.
    float low = std::min(minValue, maxValue), high = std::max(minValue, maxValue);
    value = std::clamp(value, low, high);
    return wholeNumbers ? std::round(value) : value;
}

void UiSlider::SetValue(float value) {
    float before = value_;
    SetValueWithoutNotify(value);
    // Stored values are compared, after clamping and rounding: with whole numbers, a drag from 3.1
    // to 3.3 stays at 3 and notifies nobody.
    if (value_ != before && onValueChanged) onValueChanged(value_);
}

void UiSlider::SetValueWithoutNotify(float value) {
    value_ = Clamped(value);
    ShowValue();
}

float UiSlider::NormalizedValue() const {
    if (maxValue == minValue) return 0;
    // The signed division also serves a reversed range: from 10 to 0, a value of 4 gives -6 / -10
    // = 0.6.
    return std::clamp((value_ - minValue) / (maxValue - minValue), 0.f, 1.f);
}

float UiSlider::ValueAt(Vec2 screenPx) const {
    UiBox box = InterfaceScreenBoxOf(Object());
    float position = box.Width() > 0 ? (screenPx.x - box.min.x) / box.Width() : 0.f;
    return minValue + (maxValue - minValue) * std::clamp(position, 0.f, 1.f);
}

void UiSlider::ShowValue() {
    const float position = NormalizedValue();
    if (GameObject* fill = fillRect.Get()) {
        if (Ref<UiRect> rect = fill->GetComponent<UiRect>()) {
            rect->anchorMin.x = 0;
            rect->anchorMax.x = position;
        }
    }
    if (GameObject* handle = handleRect.Get()) {
        if (Ref<UiRect> rect = handle->GetComponent<UiRect>()) {
            rect->anchorMin.x = position;
            rect->anchorMax.x = position;
        }
    }
}

}  // namespace volley::platform

#pragma once

#include <functional>

#include "engine/ui/ui_control.h"

namespace volley::platform {

// A value between minValue and maxValue, set by pressing or dragging along the
// slider's rectangle from left to right. The fill rectangle stretches from the
// left edge to the value and the handle sits at the value (both are moved
// through their anchors, so they follow any screen shape).
class UiSlider : public Behaviour<UiSlider, UiControl> {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    std::function<void(float)> onValueChanged;
    ObjectRef fillRect;
    ObjectRef handleRect;
    void MapHandles(const CloneMap& map) override { map(fillRect, handleRect); }

    float Value() const { return value_; }
    // Clamped (and rounded for whole numbers); tells onValueChanged when the value moved.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // 0 at minValue, 1 at maxValue.
    float NormalizedValue() const;
    void SetNormalizedValue(float position) { SetValue(minValue + (maxValue - minValue) * position); }
    // The value a press at this screen point means.
    float ValueAt(Vec2 screenPx) const;

    void OnEnable() override { ShowValue(); }

    void PointerDown(Vec2 screenPx) override { SetValue(ValueAt(screenPx)); }
    void PointerDrag(Vec2 screenPx, bool) override { SetValue(ValueAt(screenPx)); }
    void PointerUp(Vec2 screenPx, bool) override { SetValue(ValueAt(screenPx)); }
    void PointerCancel() override {}

private:
    float Clamped(float value) const;
    void ShowValue();

    float value_ = 0;
};

}  // namespace volley::platform

/*
 * Drives a picture's scale, rotation and opacity from one unscaled clock that restarts at each
 * switching on.
 */
#include "shell/look/ui_pulse.h"

#include <cmath>
#include <numbers>

#include "engine/game_api.h"
#include "engine/game_object.h"
#include "engine/ui/ui_image.h"

namespace volley::shell {

void UiPulse::OnEnable() {
    time_ = 0;
    // Read only while still negative: a later enable could find the alpha already dimmed and take
    // that as the base.
    if (auto image = Object().GetComponent<platform::UiImage>(); image && baseAlpha_ < 0) baseAlpha_ = image->color.a;
    Show();
}

void UiPulse::OnFrame() {
    time_ += platform::Time::UnscaledDeltaTime();
    Show();
}

void UiPulse::Show() {
    const float wave = std::sin(2 * std::numbers::pi_v<float> * time_ / period);
    const float scale = 1 + swell * wave;
    Object().SetLocalScale({scale, scale, 1});
    if (degreesPerSecond != 0) Object().SetLocalRotation(std::fmod(time_ * degreesPerSecond, 360.f));
    if (auto image = Object().GetComponent<platform::UiImage>(); image && baseAlpha_ >= 0) {
        // With glow at 0.25 the factor runs from 1 at the crest to 0.75 at the trough.
        image->color.a = baseAlpha_ * (1 - glow * 0.5f * (1 - wave));
    }
}

}  // namespace volley::shell

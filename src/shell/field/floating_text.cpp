/*
 * Animates a label from its age alone. The start stores the resting position and opacity, and each
 * frame works out the whole look again from those, so no error builds up.
 */
#include "shell/field/floating_text.h"

#include <algorithm>

#include "engine/game_api.h"
#include "engine/game_object.h"
#include "engine/ui/ui_text.h"

namespace volley::shell {
namespace {

constexpr float kPopSeconds = 0.12f;  // swells in quickly, then settles
constexpr float kPopScale = 1.3f;
constexpr float kFadeFrom = 0.55f;  // of the lifetime: readable first, then gone

float EaseOut(float t) { return 1 - (1 - t) * (1 - t); }

}  // namespace

void FloatingText::OnStart() {
    start_ = Object().LocalPosition();
    if (auto label = Object().GetComponent<platform::UiText>()) {
        startAlpha_ = label->color.a;
        if (caption) label->text = caption();
    }
    // Needs the stored position and opacity, so it comes last; it keeps the first frame from
    // showing the label at its plain size.
    Show(0);
}

void FloatingText::OnFrame() {
    age_ += platform::Time::UnscaledDeltaTime();
    if (age_ >= lifetime) {
        platform::Despawn(ObjectHandle());
        return;
    }
    Show(std::clamp(age_ / lifetime, 0.f, 1.f));
}

// Rise and fade follow t, the share of the lifetime, but the pop follows seconds. With the
// defaults, age 0.06 gives scale 1.15, and t = 0.775 gives half the starting opacity.
void FloatingText::Show(float t) {
    Object().SetLocalPosition({start_.x, start_.y + rise * EaseOut(t), start_.z});
    const float popT = std::min(1.f, age_ / kPopSeconds);
    const float scale = kPopScale + (1 - kPopScale) * popT;
    Object().SetLocalScale({scale, scale, 1});
    if (auto label = Object().GetComponent<platform::UiText>()) {
        const float fade = t <= kFadeFrom ? 1 : 1 - (t - kFadeFrom) / (1 - kFadeFrom);
        label->color.a = startAlpha_ * fade;
    }
}

}  // namespace volley::shell

/*
 * Swings the alpha of whatever the object draws along a sine of real time. OnStart keeps the
 * original alpha and OnFrame scales from that, so the changes do not build up from frame to frame.
 */
#include "shell/look/pulse.h"

#include <cmath>

#include "engine/game_api.h"
#include "engine/render/line_drawer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"

namespace volley::shell {
namespace {

platform::Color* TintOf(platform::GameObject& object) {
    if (auto sprite = object.GetComponent<platform::SpriteRenderer>()) return &sprite->color;
    if (auto line = object.GetComponent<platform::LineDrawer>()) return &line->color;
    if (auto text = object.GetComponent<platform::TextMesh>()) return &text->color;
    return nullptr;
}

}  // namespace

void Pulse::OnStart() {
    if (platform::Color* tint = TintOf(Object())) baseAlpha_ = tint->a;
}

void Pulse::OnFrame() {
    platform::Color* tint = TintOf(Object());
    if (tint == nullptr) return;
    const double phase = platform::Time::RealTime() * 2 * 3.14159265358979 / periodSeconds;
    const float swing = 0.5f + 0.5f * static_cast<float>(std::sin(phase));
    // With the default lowShare, a swing of 0.5 gives 0.35 + 0.65 * 0.5 = 0.675 of the original
    // alpha.
    tint->a = baseAlpha_ * (lowShare + (1 - lowShare) * swing);
}

}  // namespace volley::shell

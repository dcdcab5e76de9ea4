/*
 * Fires a beam when a ball enters the item. The LaserUp routine only moves lineLength up and down
 * over several frames; OnFrame turns that one value into the drawn lines and the scale of the hit
 * zone, so the two grow together. The inUsage flag lets one sweep run at a time.
 */
#include "shooter/laser.h"

#include <algorithm>

#include "battlefield/game_manager.h"
#include "engine/game_api.h"
#include "engine/random.h"
#include "engine/render/line_drawer.h"
#include "engine/render/sprite_renderer.h"

namespace volley {

void Laser::OnStart() {
    gm = GameManager::_instance;
    const auto& colors = gm->colors;
    const platform::Color color = colors.at(static_cast<size_t>(platform::Random::Range(0, static_cast<int32_t>(colors.size()))));
    if (lineRenderer) lineRenderer->color = color;
    if (sp1) sp1->color = color;
    if (sp2) sp2->color = color;
    if (glowLine) glowLine->color = {color.r, color.g, color.b, kGlowAlpha};
    if (coreLine) {
        const float w = kCoreWhiteness;
        // Moves each channel three quarters of the way to white: 0.2 becomes 0.2 + 0.8 × 0.75 =
        // 0.8.
        coreLine->color = {color.r + (1 - color.r) * w, color.g + (1 - color.g) * w, color.b + (1 - color.b) * w, 1};
    }
}

void Laser::OnFrame() {
    const platform::Vec3 center = Object().WorldPosition();
    const float length = lineLength;
    platform::Vec2 reach = isVertical ? platform::Vec2{0, length} : platform::Vec2{length, 0};
    DrawBeam(center.xy() - reach, center.xy() + reach);
    if (collider) {
        float zoneLength = kZonePerLength * length;
        collider->SetLocalScale(isVertical ? platform::Vec3{1, zoneLength, 1} : platform::Vec3{zoneLength, 1, 1});
    }
}

void Laser::DrawBeam(platform::Vec2 start, platform::Vec2 end) {
    // Clips only the drawing; the hit zone keeps its full length. With a half-width of 3, a beam
    // from -6 to 8 is drawn from -3 to 3.
    if (fieldHalfWidth > 0) {
        start.x = std::clamp(start.x, -fieldHalfWidth, fieldHalfWidth);
        end.x = std::clamp(end.x, -fieldHalfWidth, fieldHalfWidth);
    }
    for (platform::LineDrawer* line : {lineRenderer.Get(), glowLine.Get(), coreLine.Get()}) {
        if (!line) continue;
        line->start = start;
        line->end = end;
    }
}

void Laser::OnZoneEnter(const platform::Contact& contact) {
    if (contact.otherTag != "Ball" || inUsage) return;
    StartRoutine(LaserUp());
}

platform::Routine Laser::LaserUp() {
    inUsage = true;
    float t = 0;
    // The first step runs in the frame the ball enters.
    while (t <= kFullLength) {
        // At 60 frames a second a step is about 1.33, so growth passes 7 on the sixth step and
        // turns back from about 8.
        t += kSweepSpeed * platform::Time::DeltaTime();
        lineLength = t;
        co_await platform::NextFrame{};
    }
    // The last step may dip just below zero; that frame draws it as it is.
    while (t > 0) {
        t -= kSweepSpeed * platform::Time::DeltaTime();
        lineLength = t;
        co_await platform::NextFrame{};
    }
    lineLength = 0;
    inUsage = false;
}

}  // namespace volley

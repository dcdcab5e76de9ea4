/*
 * Turns a ball's touch into a beam that sweeps out and back. LaserUp only changes lineLength from
 * frame to frame; OnFrame turns it into the line's ends and the hit zone's scale. While inUsage is
 * set, further balls start no second sweep.
 */
#include "shooter/laser.h"

#include "battlefield/game_manager.h"
#include "platform/engine/game_api.h"
#include "platform/engine/random.h"
#include "platform/render/line_drawer.h"
#include "platform/render/sprite_renderer.h"

namespace volley {

void Laser::OnStart() {
    gm = GameManager::_instance;
    const auto& colors = gm->colors;
    // One draw serves all three parts so that they match. The colour list must not be empty, as
    // at() would throw.
    const platform::Color color = colors.at(static_cast<size_t>(platform::Random::Range(0, static_cast<int32_t>(colors.size()))));
    if (lineRenderer) lineRenderer->color = color;
    if (sp1) sp1->color = color;
    if (sp2) sp2->color = color;
}

void Laser::OnFrame() {
    const platform::Vec3 center = Object().WorldPosition();
    const float length = lineLength;
    // Reaches this far to both sides of the centre, so a lineLength of 7 draws a beam 14 long.
    platform::Vec2 reach = isVertical ? platform::Vec2{0, length} : platform::Vec2{length, 0};
    if (lineRenderer) {
        lineRenderer->start = center.xy() - reach;
        lineRenderer->end = center.xy() + reach;
    }
    if (collider) {
        float zoneLength = kZonePerLength * length;
        collider->SetLocalScale(isVertical ? platform::Vec3{1, zoneLength, 1} : platform::Vec3{zoneLength, 1, 1});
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
        // Steps follow the frame time, so the peak can pass kFullLength: at 60 frames a second a
        // step is about 1.33, and the sixth reaches 8.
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
    // Cleared only after the beam is back to zero, so the next ball starts from an idle laser.
    inUsage = false;
}

}  // namespace volley

#pragma once

#include "engine/component.h"
#include "platform/math_types.h"

namespace volley::platform {
class SpriteRenderer;
class LineDrawer;
}  // namespace volley::platform

namespace volley {

class GameManager;

// A laser item of a wave: a ball passing through it fires a beam along its
// axis that grows to full length and shrinks back; every block the beam's
// hit zone touches takes a laser hit.
class Laser : public platform::Behaviour<Laser> {
public:
    platform::Ref<GameManager> gm;
    platform::Ref<platform::SpriteRenderer> sp1;
    platform::Ref<platform::SpriteRenderer> sp2;
    platform::Ref<platform::LineDrawer> lineRenderer;
    // A wide soft glow under the beam and a hot core over it, drawn along it.
    platform::Ref<platform::LineDrawer> glowLine;
    platform::Ref<platform::LineDrawer> coreLine;
    // The beam is drawn only between the field's walls; 0 draws it whole.
    float fieldHalfWidth = 0;
    float lineLength = 0;  // half-length of the beam; 0 when idle
    platform::ObjectRef collider;  // the beam's hit zone, tagged "Merge"
    void MapHandles(const platform::CloneMap& map) override { map(gm, sp1, sp2, lineRenderer, glowLine, coreLine, collider); }
    bool inUsage = false;
    bool isVertical = false;

    static constexpr float kSweepSpeed = 80.f;    // world units a second
    static constexpr float kFullLength = 7.f;     // growth stops once above it
    static constexpr float kZonePerLength = 40.f;  // hit-zone scale per unit of half-length

    void OnStart() override;
    void OnFrame() override;
    void OnZoneEnter(const platform::Contact& contact) override;

    static constexpr float kGlowAlpha = 0.28f;
    static constexpr float kCoreWhiteness = 0.75f;

private:
    platform::Routine LaserUp();
    void DrawBeam(platform::Vec2 start, platform::Vec2 end);
};

}  // namespace volley

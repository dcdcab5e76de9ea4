#pragma once

#include "engine/physics/collider_2d.h"

namespace volley::platform {

// A disc; under a stretched scale it keeps round with the larger stretch.
class CircleCollider2D : public Behaviour<CircleCollider2D, Collider2D> {
public:
    float Radius() const { return radius_; }
    void SetRadius(float radius);

    void BuildShapes(FixtureBuilder& builder, Vec2 scale) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace volley::platform

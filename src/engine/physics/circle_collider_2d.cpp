/*
 * Hands the disc to the fixture builder, its offset scaled per axis and its radius by one factor.
 */
#include "engine/physics/circle_collider_2d.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/detail/fixture_builder.h"

namespace volley::platform {

void CircleCollider2D::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void CircleCollider2D::BuildShapes(FixtureBuilder& builder, Vec2 scale) const {
    Vec2 center{Offset().x * scale.x, Offset().y * scale.y};
    // The absolute values keep a mirrored scale from turning the radius negative: 0.5 at scale
    // (-3, 2) gives 1.5.
    builder.AddCircle(center, radius_ * std::max(std::abs(scale.x), std::abs(scale.y)));
}

}  // namespace volley::platform

/*
 * Hands the box to the fixture builder as half extents around its offset, both stretched by the
 * scale.
 */
#include "engine/physics/box_collider_2d.h"

#include "engine/physics/detail/fixture_builder.h"

namespace volley::platform {

void BoxCollider2D::SetSize(Vec2 size) {
    size_ = size;
    ShapeChanged();
}

void BoxCollider2D::BuildShapes(FixtureBuilder& builder, Vec2 scale) const {
    Vec2 center{Offset().x * scale.x, Offset().y * scale.y};
    // Size 2 by 1 at scale (3, 1) gives half extents 3 and 0.5.
    builder.AddBox(center, {0.5f * size_.x * scale.x, 0.5f * size_.y * scale.y});
}

}  // namespace volley::platform

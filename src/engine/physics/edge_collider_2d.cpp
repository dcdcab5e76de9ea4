/*
 * Turns a list of points into scaled segments for the fixture builder.
 */
#include "engine/physics/edge_collider_2d.h"

#include "engine/physics/detail/fixture_builder.h"

namespace volley::platform {

void EdgeCollider2D::SetPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    ShapeChanged();
}

void EdgeCollider2D::BuildShapes(FixtureBuilder& builder, Vec2 scale) const {
    // The offset is added before scaling: 0.5 with offset 1 and scale 2 lands at 3.
    auto place = [&](Vec2 point) { return Vec2{(point.x + Offset().x) * scale.x, (point.y + Offset().y) * scale.y}; };
    for (size_t i = 1; i < points_.size(); ++i) builder.AddSegment(place(points_[i - 1]), place(points_[i]));
}

}  // namespace volley::platform

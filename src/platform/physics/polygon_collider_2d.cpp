/*
 * Stores a polygon's points and hands them, offset and scaled, to the fixture builder, calling
 * ShapeChanged once new points are in place.
 */
#include "platform/physics/polygon_collider_2d.h"

#include "platform/physics/fixture_builder.h"

namespace volley::platform {

void PolygonCollider2D::SetPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    ShapeChanged();
}

void PolygonCollider2D::BuildShapes(FixtureBuilder& builder, Vec2 scale) const {
    std::vector<Vec2> scaled;
    scaled.reserve(points_.size());
    // The offset is scaled too: x 1 with offset 2 and scale 3 gives 9.
    for (Vec2 point : points_) scaled.push_back({(point.x + Offset().x) * scale.x, (point.y + Offset().y) * scale.y});
    builder.AddPolygon(scaled);
}

}  // namespace volley::platform

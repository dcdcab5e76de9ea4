/*
 * Keeps a polygon's corners in local space and hands them, offset and scaled, to the fixture
 * builder.
 */
#include "engine/physics/polygon_collider_2d.h"

#include <array>
#include <span>

#include "engine/physics/detail/fixture_builder.h"

namespace volley::platform {

void PolygonCollider2D::SetPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    ShapeChanged();
}

// The offset is added before scaling, so it grows with the shape: x 0.5 with offset 1 and scale 2
// lands on 3.
void PolygonCollider2D::BuildShapes(FixtureBuilder& builder, Vec2 scale) const {
    // Rebuilt whenever the shape is scaled (a hit pulse): small outlines stay off the heap.
    auto scaledPoint = [&](Vec2 point) { return Vec2{(point.x + Offset().x) * scale.x, (point.y + Offset().y) * scale.y}; };
    std::array<Vec2, kSmallOutline> small;
    if (points_.size() <= small.size()) {
        for (size_t i = 0; i < points_.size(); ++i) small[i] = scaledPoint(points_[i]);
        // Passes on the filled front only: a triangle gives 3 points, not 16.
        builder.AddPolygon(std::span<const Vec2>(small.data(), points_.size()));
        return;
    }
    std::vector<Vec2> scaled;
    scaled.reserve(points_.size());
    for (Vec2 point : points_) scaled.push_back(scaledPoint(point));
    builder.AddPolygon(scaled);
}

}  // namespace volley::platform

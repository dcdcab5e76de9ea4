#pragma once

#include <vector>

#include "engine/physics/collider_2d.h"

namespace volley::platform {

// A convex outline given by its corners in local space (a triangle block).
// Corners that do not make a convex outline are wrapped in their hull.
class PolygonCollider2D : public Behaviour<PolygonCollider2D, Collider2D> {
public:
    const std::vector<Vec2>& Points() const { return points_; }
    void SetPoints(std::vector<Vec2> points);

    void BuildShapes(FixtureBuilder& builder, Vec2 scale) const override;

private:
    static constexpr size_t kSmallOutline = 16;
    std::vector<Vec2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0, 0.5f}};
};

}  // namespace volley::platform

#pragma once

#include <vector>

#include "engine/physics/collider_2d.h"

namespace volley::platform {

// A chain of segments through the given local points: walls. Each segment
// stops bodies from both sides.
class EdgeCollider2D : public Behaviour<EdgeCollider2D, Collider2D> {
public:
    const std::vector<Vec2>& Points() const { return points_; }
    void SetPoints(std::vector<Vec2> points);

    void BuildShapes(FixtureBuilder& builder, Vec2 scale) const override;

private:
    std::vector<Vec2> points_{{-0.5f, 0}, {0.5f, 0}};
};

}  // namespace volley::platform

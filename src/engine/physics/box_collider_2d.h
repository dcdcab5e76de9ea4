#pragma once

#include "engine/physics/collider_2d.h"

namespace volley::platform {

// An axis-aligned rectangle in its object's local space (it turns with the object).
class BoxCollider2D : public Behaviour<BoxCollider2D, Collider2D> {
public:
    Vec2 Size() const { return size_; }
    void SetSize(Vec2 size);

    void BuildShapes(FixtureBuilder& builder, Vec2 scale) const override;

private:
    Vec2 size_{1, 1};
};

}  // namespace volley::platform

#pragma once

#include "engine/render/world_drawable.h"

namespace volley::platform {

// A straight stroke between two points, such as the aiming guide. Solid, or
// dashed when dashLength is above 0.
class LineDrawer : public Behaviour<LineDrawer, WorldDrawable> {
public:
    Vec2 start;
    Vec2 end;
    bool useWorldSpace = true;  // false: the points are local to the object
    float width = 0.05f;        // world units
    Color color = Color::White();
    float dashLength = 0;       // world units
    float gapLength = 0;

    // The two points in world units, as drawn.
    Vec2 WorldStart() const;
    Vec2 WorldEnd() const;
    void Draw(DrawContext& context) override;
};

}  // namespace volley::platform

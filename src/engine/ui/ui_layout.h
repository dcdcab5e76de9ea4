#pragma once

#include "platform/math_types.h"

// Rectangle layout of the interface, as plain arithmetic: no objects, no drawing.
// Canvas units have their origin at the bottom left of the screen, y up.
namespace volley::platform {

// An axis-aligned box given by its lower-left and upper-right corners.
struct UiBox {
    Vec2 min;
    Vec2 max;

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) * 0.5f; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    // Edges count as inside, so a press on the border of a button still hits it.
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    bool operator==(const UiBox&) const = default;
};

// Maps a rectangle's local units onto the canvas: canvas = origin + local * scale.
// Scaling an element scales its children with it, as a frame of reference does.
struct UiFrame {
    Vec2 origin;
    Vec2 scale{1, 1};

    Vec2 Map(Vec2 local) const { return {origin.x + local.x * scale.x, origin.y + local.y * scale.y}; }
    UiBox Map(const UiBox& local) const { return {Map(local.min), Map(local.max)}; }
};

// Where one rectangle sits: its box in its parent's local units, and the frame
// that carries those units (and its own scale) onto the canvas.
struct UiLayout {
    UiBox box;
    UiFrame frame;
    float rotation = 0;  // degrees, counter-clockwise, summed down the tree

    UiBox CanvasBox() const { return frame.Map(box); }
};

// A rectangle's placement inside its parent.
struct UiPlacement {
    Vec2 anchorMin{0.5f, 0.5f};  // 0..1 of the parent box
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};      // 0..1 of the own box; position and scale refer to it
    Vec2 anchoredPosition;       // pivot offset from the anchors' reference point
    Vec2 sizeDelta{100, 100};    // size beyond the anchors' spread (the size when they meet)
    Vec2 scale{1, 1};
    float rotation = 0;
};

// The layout of a child placed inside `parent`.
UiLayout LayoutChild(const UiLayout& parent, const UiPlacement& placement);

// The layout at the root of a canvas `size` units large.
UiLayout RootLayout(Vec2 size);

// The size delta that gives a box of `size` under the given anchors in a parent of `parentSize`.
Vec2 SizeDeltaFor(Vec2 size, Vec2 anchorMin, Vec2 anchorMax, Vec2 parentSize);

}  // namespace volley::platform

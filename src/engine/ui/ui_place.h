#pragma once

#include "platform/math_types.h"

namespace volley::platform {

// Points of a parent rectangle, for anchors and pivots.
namespace ui_anchor {
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottom{0.5f, 0};
inline constexpr Vec2 kBottomRight{1, 0};
inline constexpr Vec2 kLeft{0, 0.5f};
inline constexpr Vec2 kCentre{0.5f, 0.5f};
inline constexpr Vec2 kRight{1, 0.5f};
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTop{0.5f, 1};
inline constexpr Vec2 kTopRight{1, 1};
}  // namespace ui_anchor

// Where a new element goes in its parent, in canvas units: anchors, pivot,
// anchored position and size delta, as a UiRect holds them.
struct UiPlace {
    Vec2 anchorMin = ui_anchor::kCentre;
    Vec2 anchorMax = ui_anchor::kCentre;
    Vec2 pivot = ui_anchor::kCentre;
    Vec2 position;
    Vec2 size{100, 100};

    // A fixed size at one point of the parent, pivot on the same point of the element:
    // At(kTopLeft, {40, -40}, {200, 80}) sits 40 units in from the top-left corner.
    static constexpr UiPlace At(Vec2 anchor, Vec2 position, Vec2 size) {
        return {anchor, anchor, anchor, position, size};
    }
    static constexpr UiPlace Centre(Vec2 size, Vec2 offset = {}) { return At(ui_anchor::kCentre, offset, size); }
    // Stretched between two anchor points, inset by (left, bottom) and (right, top).
    static constexpr UiPlace Span(Vec2 anchorMin, Vec2 anchorMax, Vec2 insetLow = {}, Vec2 insetHigh = {}) {
        return {anchorMin, anchorMax, ui_anchor::kCentre, (insetLow - insetHigh) * 0.5f,
                Vec2{} - insetLow - insetHigh};
    }
    // The whole parent, less a margin on every side.
    static constexpr UiPlace Fill(float margin = 0) {
        return Span(ui_anchor::kBottomLeft, ui_anchor::kTopRight, {margin, margin}, {margin, margin});
    }
    // A band across the parent's width, `height` tall, hung at height anchorY (0 bottom,
    // 1 top) and moved by y; side margins inset it.
    static constexpr UiPlace Row(float anchorY, float y, float height, float sideMargin = 0) {
        return {{0, anchorY}, {1, anchorY}, {0.5f, anchorY}, {0, y}, {-2 * sideMargin, height}};
    }
};

}  // namespace volley::platform

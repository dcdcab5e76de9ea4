#pragma once

#include "platform/math_types.h"

namespace volley::platform {

struct ScreenSize;

// A rectangle of the window in whole pixels, counted from the window's
// bottom-left corner as the pointer counts them.
struct ViewportPx {
    int x = 0, y = 0;
    int width = 540, height = 960;

    bool Contains(Vec2 windowPx) const {
        return windowPx.x >= float(x) && windowPx.x < float(x + width) && windowPx.y >= float(y) &&
               windowPx.y < float(y + height);
    }
    Vec2 Origin() const { return {float(x), float(y)}; }
    constexpr bool operator==(const ViewportPx&) const = default;
};

// The screen shapes (height ÷ width) a game is laid out for, squattest to tallest.
struct ShapeRange {
    float squattest = 0;
    float tallest = 0;
};

// The largest rectangle inside the window whose shape lies in the range,
// centred; the whole window when its own shape does.
ViewportPx FitViewport(ScreenSize window, ShapeRange range);

}  // namespace volley::platform

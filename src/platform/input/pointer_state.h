#pragma once

#include <cstdint>

#include "platform/math_types.h"

namespace volley::platform {

// The primary pointer (the first touch, or the left mouse button) as the
// game sees it this frame. Positions are pixels from the bottom-left corner.
struct PointerState {
    bool held = false;
    Vec2 position;
    int touchCount = 0;             // 0 for a mouse
    bool firstTouchBegan = false;   // the first touch began this frame
    int64_t fingerId = -1;          // of the first touch; -1 for a mouse
    bool pressedThisFrame = false;  // went down this frame (mouse or touch)
    bool releasedThisFrame = false;
};

// The screen the pointer lives on, in pixels.
struct ScreenSize {
    int width = 540;
    int height = 960;
    float Aspect() const { return static_cast<float>(height) / static_cast<float>(width); }
};

// Where this frame's pointer comes from: the window's events or a script.
class Pointer {
public:
    static const PointerState& State();
    static void Set(const PointerState& state);
    static const ScreenSize& Screen();
    static void SetScreen(ScreenSize size);
};

}  // namespace volley::platform

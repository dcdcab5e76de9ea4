#pragma once

#include <cstdint>

#include "platform/input/screen_viewport.h"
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
    constexpr bool operator==(const ScreenSize&) const = default;
};

// Where this frame's pointer comes from: the window's events or a script.
// The game's screen is the viewport it draws into; the pointer's positions
// count from the viewport's bottom-left corner.
class Pointer {
public:
    static const PointerState& State();
    static void Set(const PointerState& state);
    // The viewport's size: what the game fits its camera and interface to.
    static const ScreenSize& Screen();
    // A window that is all viewport.
    static void SetScreen(ScreenSize size);
    // The whole window and where in it the game draws.
    static const ScreenSize& Window();
    static const ViewportPx& Viewport();
    static void SetWindow(ScreenSize window, ViewportPx viewport);
    // Window pixels to the viewport's pixels, and back.
    static Vec2 FromWindow(Vec2 windowPx);
    static Vec2 ToWindow(Vec2 screenPx);
};

}  // namespace volley::platform

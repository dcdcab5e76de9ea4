#pragma once

#include <cstdint>
#include <vector>

#include "platform/input/pointer_state.h"

union SDL_Event;

namespace volley::platform {

// Sizes that turn event coordinates into output pixels: mouse events come in
// window points, which differ from pixels on high-DPI screens.
struct PointerGeometry {
    Vec2 windowPoints{540, 960};
    Vec2 outputPixels{540, 960};
};

// Folds the window's mouse and touch events into the one primary pointer the
// game reads. The first finger down is the primary touch; when it lifts while
// others stay down, the oldest remaining finger carries on as the primary
// without a new press. While any finger is down the mouse is ignored, and
// mouse events that SDL makes up from touches are dropped.
class PointerTracker {
public:
    // Clears what happened last frame (presses, releases, touch began).
    void BeginFrame();
    // Returns whether the event was a pointer event.
    bool Handle(const SDL_Event& event, const PointerGeometry& geometry);
    // Lets go of everything held, as when the window loses focus mid-press.
    void ReleaseAll();

    const PointerState& State() const { return state_; }

private:
    struct Finger {
        int64_t id;
        Vec2 position;
    };

    void MouseDown(Vec2 position);
    void MouseUp(Vec2 position);
    void FingerDown(int64_t id, Vec2 position);
    void FingerMoved(int64_t id, Vec2 position);
    void FingerUp(int64_t id, Vec2 position);
    Finger* FindFinger(int64_t id);

    PointerState state_;
    std::vector<Finger> fingers_;  // in the order they went down
    bool mouseHeld_ = false;
};

}  // namespace volley::platform

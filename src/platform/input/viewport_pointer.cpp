/*
 * Shifts the pointer into the viewport and blanks a press that began outside it, remembering that
 * between calls, so it must see each frame in order.
 */
#include "platform/input/viewport_pointer.h"

namespace volley::platform {

PointerState ViewportPointer::Into(const PointerState& inWindow, const ViewportPx& viewport) {
    PointerState state = inWindow;
    state.position = inWindow.position - viewport.Origin();
    if (inWindow.pressedThisFrame || inWindow.firstTouchBegan) pressBeganOutside_ = !viewport.Contains(inWindow.position);
    if (!pressBeganOutside_) return state;
    // The release frame itself is still blanked below; only the next frame passes.
    if (!inWindow.held) pressBeganOutside_ = false;
    state.held = false;
    state.pressedThisFrame = false;
    state.releasedThisFrame = false;
    state.firstTouchBegan = false;
    state.touchCount = 0;
    state.fingerId = -1;
    return state;
}

}  // namespace volley::platform

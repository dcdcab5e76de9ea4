/*
 * Keeps the one pointer state and the window geometry that the static Pointer methods share. Both
 * setters for the geometry end in SetWindow, so the screen size and the viewport's size change
 * together and stay equal.
 */
#include "platform/input/pointer_state.h"

namespace volley::platform {
namespace {
PointerState pointerState;
ScreenSize screenSize;
ScreenSize windowSize;
ViewportPx viewport;
}  // namespace

const PointerState& Pointer::State() { return pointerState; }
void Pointer::Set(const PointerState& state) { pointerState = state; }
const ScreenSize& Pointer::Screen() { return screenSize; }
void Pointer::SetScreen(ScreenSize size) { SetWindow(size, {0, 0, size.width, size.height}); }
const ScreenSize& Pointer::Window() { return windowSize; }
const ViewportPx& Pointer::Viewport() { return viewport; }

void Pointer::SetWindow(ScreenSize window, ViewportPx fitted) {
    windowSize = window;
    viewport = fitted;
    screenSize = {fitted.width, fitted.height};
}

// With the viewport at x 100, window x 130 becomes 30 and ToWindow gives 130 back. Nothing is
// clamped: window x 90 becomes -10.
Vec2 Pointer::FromWindow(Vec2 windowPx) { return windowPx - viewport.Origin(); }
Vec2 Pointer::ToWindow(Vec2 screenPx) { return screenPx + viewport.Origin(); }

}  // namespace volley::platform

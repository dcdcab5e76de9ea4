/*
 * Holds the process-wide pointer state and screen size; the getters return references, so a kept
 * one shows later Set calls.
 */
#include "platform/input/pointer_state.h"

namespace volley::platform {
namespace {
PointerState pointerState;
ScreenSize screenSize;
}  // namespace

const PointerState& Pointer::State() { return pointerState; }
void Pointer::Set(const PointerState& state) { pointerState = state; }
const ScreenSize& Pointer::Screen() { return screenSize; }
void Pointer::SetScreen(ScreenSize size) { screenSize = size; }

}  // namespace volley::platform

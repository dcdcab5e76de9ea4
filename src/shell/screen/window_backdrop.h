#pragma once

#include "platform/input/pointer_state.h"
#include "platform/render/render_device.h"

namespace volley::shell {

// The window around the game's viewport, where the window's shape is wider
// or taller than the game is laid out for: the field's deep navy, darkening
// away from a soft shadow at the viewport's edge, so the game reads as a
// lit column on a quiet stage. Draws only outside the viewport.
void DrawWindowBackdrop(platform::RenderDevice& device, platform::ScreenSize window, platform::ViewportPx viewport);

}  // namespace volley::shell

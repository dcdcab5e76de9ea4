#pragma once

#include "platform/input/pointer_state.h"

namespace volley::platform {

// Turns the window's pointer into the game's: positions move into the
// viewport's pixels, and a press that begins outside the viewport (on the
// backdrop around the game) reaches nothing until it is let go.
class ViewportPointer {
public:
    PointerState Into(const PointerState& inWindow, const ViewportPx& viewport);

private:
    bool pressBeganOutside_ = false;
};

}  // namespace volley::platform

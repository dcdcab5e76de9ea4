/*
 * Fits a range of shapes into a window by shrinking only the side that is too long and centring
 * the result.
 */
#include "platform/input/screen_viewport.h"

#include <cmath>

#include "platform/input/pointer_state.h"

namespace volley::platform {

ViewportPx FitViewport(ScreenSize window, ShapeRange range) {
    ViewportPx viewport{0, 0, window.width, window.height};
    // A window without area or an unset range keeps the whole window, which also keeps the
    // divisions below from dividing by zero.
    if (window.width <= 0 || window.height <= 0 || range.squattest <= 0 || range.tallest < range.squattest) {
        return viewport;
    }
    const float aspect = window.Aspect();
    // Rounded down, so the fitted shape never falls outside the range.
    if (aspect < range.squattest) {
        // A 1000 by 900 window with a squattest shape of 1.5 gets width 600, and x becomes 200
        // below.
        viewport.width = int(std::floor(float(window.height) / range.squattest));
    } else if (aspect > range.tallest) {
        viewport.height = int(std::floor(float(window.width) * range.tallest));
    }
    viewport.x = (window.width - viewport.width) / 2;
    viewport.y = (window.height - viewport.height) / 2;
    return viewport;
}

}  // namespace volley::platform

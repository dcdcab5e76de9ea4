#include "shell/screen/window_backdrop.h"

#include <algorithm>
#include <array>

#include "shell/look/look.h"

namespace volley::shell {
namespace {

using platform::Color;
using platform::RectPx;

constexpr Color kStage = Color::FromBytes(5, 8, 22);
constexpr Color kEdge = Color::FromBytes(44, 62, 124);
// Steps of the glow beside the viewport, nearest first: the field's colour
// fading into the stage.
constexpr std::array kGlowSteps{0.55f, 0.4f, 0.28f, 0.18f, 0.1f, 0.05f};
constexpr float kGlowStepPx = 5;

Color Towards(Color from, Color to, float amount) {
    return {from.r + (to.r - from.r) * amount, from.g + (to.g - from.g) * amount, from.b + (to.b - from.b) * amount, 1};
}

// One side's strip, and the glow that runs along the viewport inside it.
// `inward` is the direction from the strip towards the viewport (+1 or -1).
void DrawStrip(platform::RenderDevice& device, RectPx strip, bool acrossX, float inward) {
    if (strip.width <= 0 || strip.height <= 0) return;
    device.DrawFilledRect(strip, kStage);
    const float room = acrossX ? strip.width : strip.height;
    const int steps = std::min(int(kGlowSteps.size()), int(room / kGlowStepPx));
    for (int i = steps - 1; i >= 0; --i) {
        const float reach = kGlowStepPx * float(i + 1);
        const Color shade = Towards(kStage, look::kTopBand, kGlowSteps[size_t(i)]);
        RectPx glow = strip;
        if (acrossX) {
            glow.width = reach;
            glow.x = inward > 0 ? strip.x + strip.width - reach : strip.x;
        } else {
            glow.height = reach;
            glow.y = inward > 0 ? strip.y + strip.height - reach : strip.y;
        }
        device.DrawFilledRect(glow, shade);
    }
    RectPx edge = strip;
    if (acrossX) {
        edge.width = std::min(2.f, room);
        edge.x = inward > 0 ? strip.x + strip.width - edge.width : strip.x;
    } else {
        edge.height = std::min(2.f, room);
        edge.y = inward > 0 ? strip.y + strip.height - edge.height : strip.y;
    }
    device.DrawFilledRect(edge, kEdge);
}

}  // namespace

void DrawWindowBackdrop(platform::RenderDevice& device, platform::ScreenSize window, platform::ViewportPx viewport) {
    const float width = float(window.width), height = float(window.height);
    const float left = float(viewport.x), right = float(viewport.x + viewport.width);
    // Device rows count from the top.
    const float top = height - float(viewport.y + viewport.height), bottom = height - float(viewport.y);
    DrawStrip(device, {0, 0, left, height}, true, 1);
    DrawStrip(device, {right, 0, width - right, height}, true, -1);
    DrawStrip(device, {left, 0, right - left, top}, false, 1);
    DrawStrip(device, {left, bottom, right - left, height - bottom}, false, -1);
}

}  // namespace volley::shell

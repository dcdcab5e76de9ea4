/*
 * Draws a line in output pixels, either as one stroke or as a row of dashes laid out in world
 * units from start to end.
 */
#include "engine/render/line_drawer.h"

#include <algorithm>

#include "engine/game_object.h"
#include "platform/render/render_device.h"

namespace volley::platform {
namespace {

// More dashes than this on one line would be invisible anyway.
constexpr int kMaxDashes = 512;

}  // namespace

Vec2 LineDrawer::WorldStart() const { return useWorldSpace ? start : Object().TransformPoint(start); }

Vec2 LineDrawer::WorldEnd() const { return useWorldSpace ? end : Object().TransformPoint(end); }

void LineDrawer::Draw(DrawContext& context) {
    if (color.a <= 0 || width <= 0) return;
    const Vec2 from = WorldStart(), to = WorldEnd();
    const float widthPx = context.view.ToPixels(width);
    const float length = (to - from).Length();
    // A negative gap counts as 0, so the period is never shorter than a dash.
    const float period = dashLength + std::max(gapLength, 0.f);
    // The period is checked before it divides. Dashes and gaps of 0.1 turn solid beyond 512 × 0.2
    // = 102.4 units.
    if (dashLength <= 0 || period <= 0 || length / period > kMaxDashes) {
        context.device.DrawLine(context.view.ToPixels(from), context.view.ToPixels(to), widthPx, color);
        return;
    }
    const Vec2 along = (to - from).Normalized();
    for (float at = 0; at < length; at += period) {
        const Vec2 a = from + along * at;
        // The last dash is cut at the line's end: on length 1 with dash 0.3 and gap 0.1, the one
        // starting at 0.8 stops at 1.
        const Vec2 b = from + along * std::min(at + dashLength, length);
        context.device.DrawLine(context.view.ToPixels(a), context.view.ToPixels(b), widthPx, color);
    }
}

}  // namespace volley::platform

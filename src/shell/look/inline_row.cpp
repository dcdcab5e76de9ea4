/*
 * Centres a label and its neighbours by the width of the text as printed, not of its box.
 * OnLateFrame measures the pieces, adds the gaps and places them from left to right; missing side
 * pieces are allowed, but without a label or a row rectangle nothing moves.
 */
#include "shell/look/inline_row.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_place.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"

namespace volley::shell {
namespace {

using platform::ObjectRef;
using platform::UiRect;

float WidthOf(const ObjectRef& piece) {
    if (!piece) return 0;
    auto rect = piece->GetComponent<UiRect>();
    return rect ? rect->Size().x : 0;
}

// Hangs the piece by its left edge at x across the row, centred in height.
void PlaceAt(const ObjectRef& piece, float x) {
    if (!piece) return;
    auto rect = piece->GetComponent<UiRect>();
    if (!rect) return;
    // Read before the anchors move, because a stretched piece takes its size from them. Once both
    // anchors meet in one point, sizeDelta is the whole size.
    const platform::Vec2 size = rect->Size();
    rect->SetAnchors(platform::ui_anchor::kLeft, platform::ui_anchor::kLeft);
    rect->pivot = platform::ui_anchor::kLeft;
    rect->sizeDelta = size;
    rect->SetAnchoredPosition({x, 0});
}

}  // namespace

float InlineRow::PrintedWidth() const {
    const float box = WidthOf(label ? label->ObjectHandle() : ObjectRef{});
    if (!label || label->LastFit().lines.empty()) return box;
    auto canvas = platform::CanvasOf(label->Object());
    const float pixelsPerUnit = canvas ? canvas->Scale() : 1;
    // The fit is in pixels: at a scale of 2, a 300-pixel text is 150 units wide.
    return std::min(box, label->LastFit().size.x / pixelsPerUnit);
}

void InlineRow::OnLateFrame() {
    auto row = Object().GetComponent<UiRect>();
    if (!row || !label) return;
    const float beforeWidth = WidthOf(before);
    const float text = PrintedWidth();
    const float total = beforeWidth + gap + text + gap + WidthOf(after);
    // In a row of 600 with a 60-wide piece before, text of 200, nothing after and gaps of 14, the
    // total is 288: the piece starts at 156 and the text at 230. A missing piece still keeps its
    // gap.
    const float left = (row->Size().x - total) * 0.5f;
    PlaceAt(before, left);
    PlaceAt(label->ObjectHandle(), left + beforeWidth + gap);
    PlaceAt(after, left + beforeWidth + gap + text + gap);
}

}  // namespace volley::shell

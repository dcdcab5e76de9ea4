/*
 * Turns anchors, pivot, offset and size delta into a box in the parent's local units, plus a frame
 * that carries those units to the canvas. Each layout can serve as the parent of the next one
 * down.
 */
#include "engine/ui/ui_layout.h"

namespace volley::platform {
namespace {

Vec2 Lerp(Vec2 a, Vec2 b, Vec2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }
Vec2 Times(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }

}  // namespace

UiLayout LayoutChild(const UiLayout& parent, const UiPlacement& placement) {
    const UiBox& area = parent.box;
    const Vec2 anchorLow = Lerp(area.min, area.max, placement.anchorMin);
    const Vec2 anchorHigh = Lerp(area.min, area.max, placement.anchorMax);
    // In a parent 1000 wide, anchors 0 and 1 with a delta of -40 give a width of 960.
    const Vec2 size = (anchorHigh - anchorLow) + placement.sizeDelta;
    const Vec2 pivotPoint = Lerp(anchorLow, anchorHigh, placement.pivot) + placement.anchoredPosition;

    UiLayout child;
    child.box.min = pivotPoint - Times(size, placement.pivot);
    child.box.max = child.box.min + size;
    // Own scale about the pivot: p -> pivot + (p - pivot) * scale, then the parent's frame.
    const Vec2 fixedPoint = pivotPoint - Times(pivotPoint, placement.scale);
    // The scale goes into the frame and the box stays unscaled. A pivot at 100 with scale 2 gives
    // a fixed point of -100, and -100 + 100 * 2 puts the pivot back at 100.
    child.frame.origin = parent.frame.Map(fixedPoint);
    child.frame.scale = Times(parent.frame.scale, placement.scale);
    child.rotation = parent.rotation + placement.rotation;
    return child;
}

UiLayout RootLayout(Vec2 size) {
    UiLayout root;
    root.box = {{0, 0}, size};
    return root;
}

Vec2 SizeDeltaFor(Vec2 size, Vec2 anchorMin, Vec2 anchorMax, Vec2 parentSize) {
    return size - Times(anchorMax - anchorMin, parentSize);
}

}  // namespace volley::platform

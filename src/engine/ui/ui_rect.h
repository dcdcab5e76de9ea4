#pragma once

#include "engine/component.h"
#include "engine/ui/ui_layout.h"

namespace volley::platform {

class UiCanvas;

// The rectangle of an interface element inside its parent's rectangle, in canvas
// units (1080 across the screen). Anchors pick points of the parent (0..1); when
// they meet the element keeps its size, when they spread it stretches with the
// parent. The anchored position is the object's local position (x, y), so moving
// the object moves the element; its local scale scales the element and its
// children about the pivot. Local rotation turns pictures only, not the layout.
class UiRect : public Behaviour<UiRect> {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};

    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    void SetAnchors(Vec2 min, Vec2 max) {
        anchorMin = min;
        anchorMax = max;
    }
    // The element's own size (before scaling), and setting it whatever the anchors.
    Vec2 Size() const { return Layout().box.Size(); }
    void SetSize(Vec2 size);

    UiPlacement Placement() const;
    // Computed from the canvas down, on every call: layout follows any change at once.
    UiLayout Layout() const;
    UiBox CanvasBox() const { return Layout().CanvasBox(); }
    // Pixels from the bottom left of the screen, like pointer positions.
    UiBox ScreenBox() const;
};

// Layout of any object of an interface tree: an object without a rectangle
// takes its parent's. Outside a canvas the root is a reference canvas on the
// pointer's screen.
UiLayout InterfaceLayoutOf(const GameObject& object);
// The object's box in screen pixels from the bottom left.
UiBox InterfaceScreenBoxOf(const GameObject& object);
// The canvas at or above the object; empty if none.
Ref<UiCanvas> CanvasOf(const GameObject& object);

}  // namespace volley::platform

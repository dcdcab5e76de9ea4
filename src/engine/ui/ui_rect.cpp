/*
 * Resolves where an object of the interface tree lies by climbing its parents to a canvas, then
 * placing each rectangle on the way back down. No layout is stored here, so every query repeats
 * the climb. Outside a canvas, FallbackRoot supplies a root of the reference width with the
 * proportions of the pointer's screen.
 */
#include "engine/ui/ui_rect.h"

#include "engine/game_object.h"
#include "engine/ui/ui_canvas.h"
#include "platform/input/pointer_state.h"

namespace volley::platform {
namespace {

UiLayout FallbackRoot() {
    ScreenSize screen = Pointer::Screen();
    // Pixels per canvas unit. At half the reference width this is 0.5, so a screen 900 pixels high
    // becomes 1800 units high.
    float scale = float(screen.width) / UiCanvas::kReferenceWidth;
    return RootLayout({UiCanvas::kReferenceWidth, float(screen.height) / scale});
}

}  // namespace

Vec2 UiRect::AnchoredPosition() const { return Object().LocalPosition().xy(); }

void UiRect::SetAnchoredPosition(Vec2 position) {
    Vec3 local = Object().LocalPosition();
    // The layout uses x and y only, so the object's own z is carried over unchanged.
    Object().SetLocalPosition({position.x, position.y, local.z});
}

void UiRect::SetSize(Vec2 size) {
    Vec2 parentSize;  // only matters along an axis where the anchors spread
    if (anchorMin != anchorMax) {
        ObjectRef parent = Object().Parent();
        parentSize = (parent ? InterfaceLayoutOf(*parent) : FallbackRoot()).box.Size();
    }
    sizeDelta = SizeDeltaFor(size, anchorMin, anchorMax, parentSize);
}

UiPlacement UiRect::Placement() const {
    const GameObject& object = Object();
    Vec3 scale = object.LocalScale();
    return {anchorMin, anchorMax, pivot, object.LocalPosition().xy(), sizeDelta, {scale.x, scale.y},
            object.LocalRotation()};
}

UiLayout UiRect::Layout() const { return InterfaceLayoutOf(Object()); }

UiBox UiRect::ScreenBox() const { return InterfaceScreenBoxOf(Object()); }

UiLayout InterfaceLayoutOf(const GameObject& object) {
    // A canvas ends the climb even when it has a parent or a UiRect of its own, so its ancestors
    // do not affect what lies below it.
    if (Ref<UiCanvas> canvas = object.GetComponent<UiCanvas>()) return canvas->RootLayout();
    ObjectRef parent = object.Parent();
    UiLayout above = parent ? InterfaceLayoutOf(*parent) : FallbackRoot();
    Ref<UiRect> rect = object.GetComponent<UiRect>();
    return rect ? LayoutChild(above, rect->Placement()) : above;
}

UiBox InterfaceScreenBoxOf(const GameObject& object) {
    UiBox box = InterfaceLayoutOf(object).CanvasBox();
    if (Ref<UiCanvas> canvas = CanvasOf(object)) return canvas->ToScreen(box);
    // The same factor FallbackRoot divides by, so units laid out on that root turn back into
    // pixels.
    float scale = float(Pointer::Screen().width) / UiCanvas::kReferenceWidth;
    return {box.min * scale, box.max * scale};
}

Ref<UiCanvas> CanvasOf(const GameObject& object) {
    for (const GameObject* at = &object; at != nullptr; at = at->Parent().Get()) {
        if (Ref<UiCanvas> canvas = at->GetComponent<UiCanvas>()) return canvas;
    }
    return {};
}

}  // namespace volley::platform

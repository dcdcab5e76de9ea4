/*
 * Walks a canvas's object tree and hands each visited object to the visitor together with its
 * layout, which is worked out from its parent's on the way down. The same recursion serves both
 * passes, and the pass decides whether a held button's shrink counts. CatchesPresses stands apart
 * from the walk and judges a single object.
 */
#include "engine/ui/detail/ui_tree.h"

#include "engine/game_object.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_graphic.h"
#include "engine/ui/ui_rect.h"

namespace volley::platform {
namespace {

// A child without a UiRect takes its parent's layout as it is, so a plain grouping object does not
// disturb what lies below it.
UiLayout ChildLayout(const GameObject& child, const UiLayout& parent, UiPass pass) {
    Ref<UiRect> rect = child.GetComponent<UiRect>();
    if (!rect) return parent;
    UiPlacement placement = rect->Placement();
    if (pass == UiPass::Draw) {
        Ref<UiButton> button = child.GetComponent<UiButton>();
        // Scaled before the layout is built, so the shrink also reaches the button's children,
        // whose layouts derive from this one.
        if (button && button->Enabled()) placement.scale = placement.scale * button->LookScale();
    }
    return LayoutChild(parent, placement);
}

void Walk(GameObject& object, const UiLayout& layout, UiPass pass, const UiVisitor& visit) {
    visit(object, layout);
    // By index: a visitor never changes the tree, but handles are checked anyway.
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        GameObject* child = object.Child(i).Get();
        if (child == nullptr || !child->ActiveSelf() || child->HasComponent<UiCanvas>()) continue;
        Walk(*child, ChildLayout(*child, layout, pass), pass, visit);
    }
}

}  // namespace

void WalkInterface(const UiCanvas& canvas, UiPass pass, const UiVisitor& visit) {
    Walk(canvas.Object(), canvas.RootLayout(), pass, visit);
}

bool CatchesPresses(const GameObject& object) {
    for (const auto& component : object.Components()) {
        if (!component->Enabled()) continue;
        if (auto* graphic = ComponentAs<UiGraphic>(component.get()); graphic && graphic->RaycastTarget())
            return true;
        // A control catches presses even while it is not interactable, since only Enabled() is
        // checked.
        if (ComponentAs<UiControl>(component.get())) return true;
    }
    return false;
}

}  // namespace volley::platform

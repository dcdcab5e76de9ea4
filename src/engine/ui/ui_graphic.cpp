#include "engine/ui/ui_graphic.h"

#include "engine/game_object.h"
#include "engine/world.h"

namespace volley::platform {

void UiGraphic::SetRaycastTarget(bool catches) {
    if (raycastTarget_ == catches) return;
    raycastTarget_ = catches;
    // What catches presses is part of the interface's laid-out shape.
    if (IsAttached()) Object().GetWorld().MarkTreeChanged();
}

}  // namespace volley::platform

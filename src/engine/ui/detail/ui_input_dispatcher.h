#pragma once

#include "engine/object_ref.h"
#include "engine/ui/ui_control.h"
#include "platform/input/pointer_state.h"

namespace volley::platform {

class UiCanvas;

// Routes the primary pointer to the controls of one canvas: a press goes to the
// control under it (found through the hit test of every canvas, so an overlay on
// another canvas shields what lies below), drags follow it while held, and the
// release tells the control whether it happened over the same control.
class UiInputDispatcher {
public:
    UiInputDispatcher() = default;
    // A copy (a cloned canvas) starts with nothing held.
    UiInputDispatcher(const UiInputDispatcher&) {}
    UiInputDispatcher& operator=(const UiInputDispatcher&) = delete;

    void Dispatch(const UiCanvas& canvas, const PointerState& pointer);
    // Drops the held control without a click.
    void Cancel();

private:
    void Press(const UiCanvas& canvas, Vec2 position);
    void Release(const UiCanvas& canvas, Vec2 position);

    Ref<UiControl> held_;
};

// The nearest enabled control at or above `element`, up to its canvas.
Ref<UiControl> ControlAt(ObjectRef element);

}  // namespace volley::platform

#include "engine/ui/detail/ui_input_dispatcher.h"

#include "engine/game_object.h"
#include "engine/ui/detail/ui_hit_layout.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_interface.h"

namespace volley::platform {
namespace {

Ref<UiControl> ControlUnder(const UiCanvas& canvas, Vec2 position) {
    return ControlAt(HitTestInterface(canvas.Object().GetWorld(), position).element);
}

// A control's handler may change anything (a click opens a panel, a drag
// moves a slider's handle): the next question lays the interface out again.
template <class Handler>
void Handled(Handler handler, bool changesInterface = true) {
    handler();
    if (changesInterface) UiHitLayout::Shared().Invalidate();
}

}  // namespace

Ref<UiControl> ControlAt(ObjectRef element) {
    for (GameObject* at = element.Get(); at != nullptr; at = at->Parent().Get()) {
        Ref<UiControl> control = at->GetComponent<UiControl>();
        if (control && control->Enabled()) return control;
        if (at->HasComponent<UiCanvas>()) break;
    }
    return {};
}

void UiInputDispatcher::Dispatch(const UiCanvas& canvas, const PointerState& pointer) {
    if (held_ && !held_->IsActiveAndEnabled()) Cancel();
    if (pointer.pressedThisFrame) Press(canvas, pointer.position);
    if (!held_) return;
    if (pointer.held) {
        const bool overSelf = ControlUnder(canvas, pointer.position) == held_;
        Handled([&] { held_->PointerDrag(pointer.position, overSelf); }, held_->HoldChangesInterface());
    }
    if (pointer.releasedThisFrame) Release(canvas, pointer.position);
    else if (!pointer.held) Cancel();  // the pointer went away without a release
}

void UiInputDispatcher::Press(const UiCanvas& canvas, Vec2 position) {
    Cancel();  // a release that never came
    UiHit hit = HitTestInterface(canvas.Object().GetWorld(), position);
    // A press over another canvas's element is that canvas's to route.
    if (!hit || !(hit.canvas == canvas.Self<UiCanvas>())) return;
    Ref<UiControl> control = ControlAt(hit.element);
    if (!control || !control->interactable || !control->IsActiveAndEnabled()) return;
    held_ = control;
    Handled([&] { control->PointerDown(position); }, control->HoldChangesInterface());
}

void UiInputDispatcher::Release(const UiCanvas& canvas, Vec2 position) {
    bool overSelf = ControlUnder(canvas, position) == held_;
    Ref<UiControl> control = held_;
    held_ = {};  // the control's operation may press again or switch panels
    if (control) Handled([&] { control->PointerUp(position, overSelf); });
}

void UiInputDispatcher::Cancel() {
    if (UiControl* control = held_.Get()) Handled([control] { control->PointerCancel(); });
    held_ = {};
}

}  // namespace volley::platform

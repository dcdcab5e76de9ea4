/*
 * Ties a component to its owning object and, through it, to the world. A change of the enabled
 * flag is reported to the world, while routines and delayed calls go to its scheduler under the
 * component's id. Those scheduler calls go through Object(), so on an unattached component they
 * throw instead of following a null owner.
 */
#include "engine/component.h"

#include "engine/detail/routine_scheduler.h"
#include "engine/game_object.h"
#include "engine/world.h"

namespace volley::platform {

GameObject& Component::Object() const {
    if (owner_ == nullptr) throw StructureError("component is not attached to an object");
    return *owner_;
}

ObjectRef Component::ObjectHandle() const { return Object().Handle(); }

void Component::SetEnabled(bool enabled) {
    // Setting the same state again stops here, so the world hears only of real changes.
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (owner_ != nullptr) owner_->GetWorld().EnabledChanged(*this);
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && owner_ != nullptr && owner_->ActiveInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!IsActiveAndEnabled()) {
        // An unattached component lands here too, but Object() then throws its own StructureError
        // before this message is complete.
        throw StructureError("StartRoutine on a switched-off component of '" + Object().Name() +
                             "': switch the object on first");
    }
    return Object().GetWorld().Routines().Start(id_, std::move(routine));
}

void Component::StopAllRoutines() { Object().GetWorld().Routines().StopAll(id_); }

void Component::Invoke(std::string name, float seconds, std::function<void()> call) {
    Object().GetWorld().Routines().Invoke(id_, std::move(name), seconds, std::move(call));
}

void Component::CancelInvoke(std::string_view name) { Object().GetWorld().Routines().CancelInvoke(id_, name); }

bool Component::IsInvoking(std::string_view name) const {
    return Object().GetWorld().Routines().IsInvoking(id_, name);
}

std::string DeadHandleMessage(const char* kind) {
    return std::string("called through an empty handle (") + kind +
           "): the object was destroyed or never set; test the handle first";
}

}  // namespace volley::platform

/*
 * Runs the handlers for a finished list of touches, one event and one side at a time. Handlers may
 * destroy or disable what later events refer to, so the checks are repeated before each event and
 * each side instead of once for the list.
 */
#include "engine/physics/detail/touch_delivery.h"

#include <string>

#include "engine/detail/moment_guard.h"
#include "engine/game_object.h"
#include "engine/physics/collider_2d.h"

namespace volley::platform {
namespace {

bool CanHear(const ObjectRef& object) {
    const GameObject* target = object.Get();
    return target != nullptr && !target->PendingDestroy() && target->ActiveInHierarchy();
}

bool StillInPlay(const TouchEvent& event) {
    return CanHear(event.objectA) && CanHear(event.objectB) && event.colliderA && event.colliderB &&
           event.colliderA->IsActiveAndEnabled() && event.colliderB->IsActiveAndEnabled();
}

void TellSide(const ObjectRef& self, const ObjectRef& other, const TouchEvent& event, Vec2 normal) {
    // Matters most for the second side, after the first side's handlers have run. The other object
    // need only exist, as its tag is read next.
    if (!CanHear(self) || !other) return;
    // The tag is copied: a handler may retag the other object mid-call.
    std::string otherTag = other->Tag();
    Contact contact{other, otherTag, event.point, normal};
    GameObject& object = *self;
    // Handlers may add components; those hear from the next event on.
    size_t count = object.Components().size();
    for (size_t i = 0; i < count; ++i) {
        Component& component = *object.Components()[i];
        // Asked on each turn, since an earlier handler may have switched this component off.
        if (!component.IsActiveAndEnabled()) continue;
        RunMoment(component, [&](Component& c) {
            if (event.zone) {
                c.OnZoneEnter(contact);
            } else {
                c.OnContactBegin(contact);
            }
        });
    }
}

}  // namespace

void DeliverTouches(const std::vector<TouchEvent>& events) {
    for (const TouchEvent& event : events) {
        if (!StillInPlay(event)) continue;
        TellSide(event.objectA, event.objectB, event, event.normal);
        // Flipped so that each side gets a normal pointing from itself towards the other.
        TellSide(event.objectB, event.objectA, event, event.normal * -1.f);
    }
}

}  // namespace volley::platform

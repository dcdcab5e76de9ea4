#pragma once

#include <vector>

#include "engine/object_ref.h"
#include "platform/math_types.h"

namespace volley::platform {

class Collider2D;

// One new touch found after a step, waiting to be told to both sides.
struct TouchEvent {
    bool zone = false;  // a pass-through zone took part: OnZoneEnter, else OnContactBegin
    Ref<Collider2D> colliderA, colliderB;
    ObjectRef objectA, objectB;
    Vec2 point;
    Vec2 normal;  // from A towards B
};

// Tells every event to the enabled components of both objects, A first.
// An event is dropped when either side was destroyed or switched off by an
// earlier one; within an event, a side switched off by the other's handler
// hears nothing.
void DeliverTouches(const std::vector<TouchEvent>& events);

}  // namespace volley::platform

#pragma once

#include <memory>
#include <vector>

#include "engine/physics/detail/fixture_tag.h"
#include "engine/physics/detail/touch_delivery.h"
#include "engine/physics/detail/touch_tracker.h"

namespace volley::platform {

class PhysicsBody;

// Finds the touches that began in the step just taken. Nothing here calls
// game code: the events are delivered once the whole list is made.
class TouchCollector {
public:
    // `scratch` holds a zone's neighbours; kept by the caller between steps.
    TouchCollector(b2World& world, TouchTracker& tracker, std::vector<TouchEvent>& out,
                   std::vector<b2Fixture*>& scratch)
        : world_(world), tracker_(tracker), out_(out), scratch_(scratch) {}

    // Touches Box2D reports: at least one side is dynamic.
    void CollectContacts();
    // Zones of kinematic and static bodies overlapping other kinematic or
    // static colliders, which Box2D never pairs: a sinking block entering
    // the bottom zone, a laser's beam sweeping over blocks.
    void CollectStillZones(const std::vector<std::unique_ptr<PhysicsBody>>& bodies);

private:
    void ScanZone(b2Fixture& zone);
    void Add(b2Fixture& a, b2Fixture& b, bool zone, Vec2 point, Vec2 normal);
    void AddZoneTouch(b2Fixture& a, b2Fixture& b);

    b2World& world_;
    TouchTracker& tracker_;
    std::vector<TouchEvent>& out_;
    std::vector<b2Fixture*>& scratch_;
};

}  // namespace volley::platform

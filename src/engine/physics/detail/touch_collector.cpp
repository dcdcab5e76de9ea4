/*
 * Turns the state of the Box2D world after a step into a list of new touches. One pass walks
 * Box2D's contacts, the other queries around the sensors of bodies that are not dynamic. Both end
 * in Add, where the shared tracker decides whether a pair is news, so its step may be closed only
 * after both passes.
 */
#include "engine/physics/detail/touch_collector.h"

#include "engine/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/detail/physics_body.h"

namespace volley::platform {
namespace {

b2AABB TightBounds(b2Fixture& fixture) {
    b2AABB bounds;
    // Computed afresh because the broad phase's own boxes are fattened. Child 0 is the whole of a
    // circle, polygon or edge shape.
    fixture.GetShape()->ComputeAABB(&bounds, fixture.GetBody()->GetTransform(), 0);
    return bounds;
}

bool FiltersAccept(const b2Fixture& a, const b2Fixture& b) {
    const b2Filter& fa = a.GetFilterData();
    const b2Filter& fb = b.GetFilterData();
    return (fa.categoryBits & fb.maskBits) != 0 && (fb.categoryBits & fa.maskBits) != 0;
}

bool Overlap(b2Fixture& a, b2Fixture& b) {
    return b2TestOverlap(a.GetShape(), 0, b.GetShape(), 0, a.GetBody()->GetTransform(), b.GetBody()->GetTransform());
}

// Collects the kinematic and static fixtures whose bounds meet a zone's.
class StillNeighbours : public b2QueryCallback {
public:
    StillNeighbours(b2Fixture& zone, std::vector<b2Fixture*>& found) : zone_(zone), found_(found) {}

    bool ReportFixture(b2Fixture* fixture) override {
        b2Body* body = fixture->GetBody();
        // Returning true keeps the query going. Dynamic bodies are left out because their touches
        // come through the contact list.
        if (body == zone_.GetBody() || body->GetType() == b2_dynamicBody) return true;
        // The query matches fattened boxes, so the exact shape test has the last word.
        if (FiltersAccept(zone_, *fixture) && Overlap(zone_, *fixture)) found_.push_back(fixture);
        return true;
    }

private:
    b2Fixture& zone_;
    std::vector<b2Fixture*>& found_;
};

}  // namespace

void TouchCollector::CollectContacts() {
    for (b2Contact* contact = world_.GetContactList(); contact != nullptr; contact = contact->GetNext()) {
        if (!contact->IsTouching()) continue;
        b2Fixture& a = *contact->GetFixtureA();
        b2Fixture& b = *contact->GetFixtureB();
        if (a.IsSensor() || b.IsSensor()) {
            AddZoneTouch(a, b);
            continue;
        }
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        int count = contact->GetManifold()->pointCount;
        // With one manifold point the second entry holds nothing usable, so the average is taken
        // for two only.
        b2Vec2 point = count > 1 ? 0.5f * (manifold.points[0] + manifold.points[1]) : manifold.points[0];
        Add(a, b, false, FromB2(point), FromB2(manifold.normal));
    }
}

void TouchCollector::CollectStillZones(const std::vector<std::unique_ptr<PhysicsBody>>& bodies) {
    for (const auto& body : bodies) {
        if (body->IsDynamic()) continue;
        for (b2Fixture* fixture = body->Body().GetFixtureList(); fixture != nullptr; fixture = fixture->GetNext()) {
            if (fixture->IsSensor()) ScanZone(*fixture);
        }
    }
}

void TouchCollector::ScanZone(b2Fixture& zone) {
    scratch_.clear();
    StillNeighbours neighbours(zone, scratch_);
    world_.QueryAABB(&neighbours, TightBounds(zone));
    // Two overlapping zones find each other in turn; the tracker refuses the second mark, so one
    // event results.
    for (b2Fixture* other : scratch_) AddZoneTouch(zone, *other);
}

void TouchCollector::AddZoneTouch(b2Fixture& a, b2Fixture& b) {
    // Zones have no contact points: the middle of the overlap stands in.
    b2AABB boundsA = TightBounds(a), boundsB = TightBounds(b);
    // Spans 0 to 4 and 3 to 9 overlap from 3 to 4, giving a middle of 3.5.
    b2Vec2 low = b2Max(boundsA.lowerBound, boundsB.lowerBound);
    b2Vec2 high = b2Min(boundsA.upperBound, boundsB.upperBound);
    Vec2 point = FromB2(0.5f * (low + high));
    Vec2 normal = FromB2(boundsB.GetCenter() - boundsA.GetCenter()).Normalized();
    Add(a, b, true, point, normal);
}

void TouchCollector::Add(b2Fixture& a, b2Fixture& b, bool zone, Vec2 point, Vec2 normal) {
    SlotId idA = ColliderIdOf(a), idB = ColliderIdOf(b);
    // Continuing touches must be marked too, or they would count as new next step. Several
    // fixtures of one collider pair yield a single event, from the first found.
    if (!tracker_.MarkTouching(idA, idB)) return;
    Ref<Collider2D> colliderA(idA), colliderB(idB);
    if (!colliderA || !colliderB) return;
    out_.push_back({zone, colliderA, colliderB, colliderA->ObjectHandle(), colliderB->ObjectHandle(), point, normal});
}

}  // namespace volley::platform

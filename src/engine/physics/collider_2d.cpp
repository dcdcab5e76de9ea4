/*
 * Keeps a collider's settings and passes changes on to its live Box2D fixtures. Switching on
 * attaches the collider to its object's physics world, where PhysicsBody fills fixtures_;
 * switching off, destroying and the destructor all detach it. Trigger, material and filter changes
 * are applied to the existing fixtures, while offset and shape changes go to the physics world.
 * With no fixtures the setters just store the value, which is read when fixtures are next built.
 */
#include "engine/physics/collider_2d.h"

#include "engine/game_object.h"
#include "engine/physics/detail/fixture_tag.h"
#include "engine/physics/physics_world.h"
#include "engine/spare_storage.h"

namespace volley::platform {
namespace {

// Shared by all colliders and raised before use, so the first one made gets 1 and no two get the
// same number.
uint64_t lastMadeOrder = 0;

}  // namespace

Collider2D::Collider2D() : madeOrder_(++lastMadeOrder) {}

void Collider2D::CountAsMadeNow() { madeOrder_ = ++lastMadeOrder; }

Collider2D::Collider2D(const Collider2D& other)
    : Component(other),
      isTrigger_(other.isTrigger_),
      bounciness_(other.bounciness_),
      friction_(other.friction_),
      density_(other.density_),
      offset_(other.offset_),
      filter_(other.filter_),
      madeOrder_(++lastMadeOrder) {}

// The fixture list's storage serves the next collider made.
Collider2D::~Collider2D() {
    LeaveWorld();
    SpareStorage<b2Fixture*>::Give(fixtures_);
}

void Collider2D::OnEnable() {
    // An object for which no physics world is found leaves the collider switched on but out of any
    // simulation.
    if (PhysicsWorld* physics = PhysicsWorld::For(Object())) physics->Attach(*this);
}

void Collider2D::OnDisable() { LeaveWorld(); }
void Collider2D::OnDestroy() { LeaveWorld(); }

void Collider2D::LeaveWorld() {
    // physics_ is null when the collider never entered a world or its body has already released
    // it, so repeated calls do no harm.
    if (physics_ != nullptr) physics_->Detach(*this);
}

void Collider2D::SetTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    for (b2Fixture* fixture : fixtures_) {
        fixture->SetSensor(trigger);
        // Contacts already made are looked at again before the next solve.
        fixture->Refilter();
    }
}

void Collider2D::SetBounciness(float bounciness) {
    bounciness_ = bounciness;
    UpdateMaterial();
}

void Collider2D::SetFriction(float friction) {
    friction_ = friction;
    UpdateMaterial();
}

void Collider2D::UpdateMaterial() {
    if (fixtures_.empty()) return;
    for (b2Fixture* fixture : fixtures_) {
        fixture->SetRestitution(bounciness_);
        fixture->SetFriction(friction_);
        fixture->SetDensity(density_);
    }
    // A collider's fixtures are all built on one body, so the first one's body stands for the
    // rest.
    b2Body& body = *fixtures_.front()->GetBody();
    // SetDensity alone leaves the body's mass as it was; the mass is computed anew here.
    body.ResetMassData();
    // A contact mixes its material when it is made; existing ones mix again.
    for (b2ContactEdge* edge = body.GetContactList(); edge != nullptr; edge = edge->next) {
        edge->contact->ResetFriction();
        edge->contact->ResetRestitution();
    }
}

void Collider2D::SetOffset(Vec2 offset) {
    offset_ = offset;
    ShapeChanged();
}

void Collider2D::SetFilter(CollisionFilter filter) {
    filter_ = filter;
    b2Filter data;
    data.categoryBits = filter.category;
    data.maskBits = filter.collidesWith;
    for (b2Fixture* fixture : fixtures_) fixture->SetFilterData(data);
}

void Collider2D::ShapeChanged() {
    if (physics_ != nullptr) physics_->ShapeChanged(*this);
}

bool Collider2D::OverlapPoint(Vec2 worldPoint) const {
    for (b2Fixture* fixture : fixtures_) {
        if (fixture->TestPoint(ToB2(worldPoint))) return true;
    }
    return false;
}

}  // namespace volley::platform

/*
 * Ties one object's transform, colliders and rigidbody to a Box2D body. Before a step FollowObject
 * compares the object with synced_ and builtScale_, rebuilding fixtures or teleporting the body on
 * a difference; after it WriteBack moves the object to the simulated pose and records where the
 * two agree. PoseAt blends the last two poses for drawing. Components point back at this body
 * through body_, so those pointers are cleared before the Box2D body is destroyed.
 */
#include "engine/physics/detail/physics_body.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/detail/fixture_builder.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/spare_storage.h"

namespace volley::platform {
namespace {

BodyPoseRecord PoseOf(const GameObject& object) {
    return {object.WorldPosition().xy(), object.WorldRotation()};
}

b2FixtureDef MaterialOf(const Collider2D& collider) {
    b2FixtureDef def;
    def.friction = collider.Friction();
    def.restitution = collider.Bounciness();
    def.density = collider.Density();
    def.isSensor = collider.IsTrigger();
    def.filter.categoryBits = collider.Filter().category;
    def.filter.maskBits = collider.Filter().collidesWith;
    def.userData.pointer = PackColliderId(collider.Id());
    return def;
}

}  // namespace

PhysicsBody::PhysicsBody(b2World& world, GameObject& object) : world_(world) { Bind(object); }

// Expects no Box2D body to be held: body_ is overwritten here, and Retire is what destroys the old
// one.
void PhysicsBody::Bind(GameObject& object) {
    object_ = object.Handle();
    builtScale_ = object.WorldScale().xy();
    synced_ = PoseOf(object);
    b2BodyDef def;
    // A body starts static, which suits colliders alone; SetRigidbody then lets the rigidbody
    // apply its own settings.
    def.type = b2_staticBody;
    def.position = ToB2(synced_.position);
    def.angle = DegreesToRadians(synced_.rotation);
    def.userData.pointer = PackWorldNumber(object.Handle().Id());
    body_ = world_.CreateBody(&def);
    previous_ = current_ = synced_;
}

void PhysicsBody::Retire() {
    // Releasing comes first because it still uses body_ to drop fixtures and keep the rigidbody's
    // state. A second call, as from the destructor after Retire, finds empty lists and a null body
    // and does nothing.
    ReleaseComponents();
    if (body_ != nullptr) world_.DestroyBody(body_);
    body_ = nullptr;
    object_ = {};
}

PhysicsBody::~PhysicsBody() { Retire(); }

bool PhysicsBody::MovesItself() const {
    switch (body_->GetType()) {
        case b2_dynamicBody: return true;
        case b2_kinematicBody:
            return body_->GetLinearVelocity().LengthSquared() > 0 || body_->GetAngularVelocity() != 0;
        default: return false;
    }
}

void PhysicsBody::AddCollider(Collider2D& collider) {
    colliders_.push_back(collider.Self<Collider2D>());
    collider.body_ = this;
    BuildFixtures(collider);
}

void PhysicsBody::RemoveCollider(Collider2D& collider) {
    DropFixtures(collider);
    collider.body_ = nullptr;
    // Matching by id needs no live object behind the other handles in the list.
    std::erase_if(colliders_, [&](const Ref<Collider2D>& held) { return held.Id() == collider.Id(); });
}

void PhysicsBody::SetRigidbody(Rigidbody2D& rigidbody) {
    rigidbody_ = rigidbody.Self<Rigidbody2D>();
    rigidbody.body_ = this;
    rigidbody.ApplyTo(*body_);
}

void PhysicsBody::RemoveRigidbody(Rigidbody2D& rigidbody) {
    // The state is kept before the type changes, since Box2D zeroes a body's velocities when it
    // turns static.
    rigidbody.KeepStateOf(*body_);
    rigidbody.body_ = nullptr;
    rigidbody_ = {};
    // Colliders left behind make a static body, as a collider alone does.
    body_->SetType(b2_staticBody);
}

void PhysicsBody::RebuildShapes(Collider2D& collider) {
    DropFixtures(collider);
    BuildFixtures(collider);
}

void PhysicsBody::ReleaseComponents() {
    for (const Ref<Collider2D>& held : colliders_) {
        // A handle whose collider is already gone is skipped; there is no list of its fixtures
        // left to drop.
        if (Collider2D* collider = held.Get()) {
            DropFixtures(*collider);
            collider->body_ = nullptr;
            collider->physics_ = nullptr;
        }
    }
    colliders_.clear();
    if (Rigidbody2D* rigidbody = rigidbody_.Get()) {
        rigidbody->KeepStateOf(*body_);
        rigidbody->body_ = nullptr;
        rigidbody->physics_ = nullptr;
    }
    rigidbody_ = {};
}

void PhysicsBody::BuildFixtures(Collider2D& collider) {
    b2FixtureDef material = MaterialOf(collider);
    // Only a list without storage takes a spare one; after DropFixtures the capacity remains, so a
    // rebuild uses it again.
    if (collider.fixtures_.capacity() == 0) collider.fixtures_ = SpareStorage<b2Fixture*>::Take();
    FixtureBuilder builder(*body_, material, collider.fixtures_);
    collider.BuildShapes(builder, builtScale_);
}

void PhysicsBody::DropFixtures(Collider2D& collider) {
    for (b2Fixture* fixture : collider.fixtures_) body_->DestroyFixture(fixture);
    // The destroyed fixtures' pointers must not stay behind, as the collider's setters walk this
    // list.
    collider.fixtures_.clear();
}

void PhysicsBody::FollowObject(const GameObject& object) {
    Vec2 scale = object.WorldScale().xy();
    if (!(scale == builtScale_)) {
        // A zone that grows or shrinks (the laser's beam) gets new fixtures;
        // the touch tracker keeps pairs by collider, so this starts no new entry.
        builtScale_ = scale;
        for (const Ref<Collider2D>& held : colliders_) {
            if (Collider2D* collider = held.Get()) RebuildShapes(*collider);
        }
    }
    BodyPoseRecord now = PoseOf(object);
    // The comparison is with the last agreed pose, not with the Box2D body, whose angle in radians
    // may not convert back to exactly the same degrees.
    if (!(now == synced_)) Teleport(now);
}

void PhysicsBody::Teleport(const BodyPoseRecord& pose) {
    body_->SetTransform(ToB2(pose.position), DegreesToRadians(pose.rotation));
    // SetTransform doesn't wake a sleeping body, which would otherwise stay asleep at its new
    // place.
    body_->SetAwake(true);
    // Both drawing poses jump too, so PoseAt doesn't show a slide from the old place to the new
    // one.
    synced_ = previous_ = current_ = pose;
}

BodyPoseRecord PhysicsBody::SimulatedPose() const {
    return {FromB2(body_->GetPosition()), RadiansToDegrees(body_->GetAngle())};
}

void PhysicsBody::WriteBack(GameObject& object) {
    // This happens even for a body that doesn't move itself, so one that has stopped is drawn at
    // rest and not between its last two poses.
    previous_ = current_;
    if (!MovesItself()) return;
    current_ = SimulatedPose();
    // The simulation is flat, so the object's own depth is carried over.
    float z = object.WorldPosition().z;
    object.SetWorldPosition({current_.position.x, current_.position.y, z});
    object.SetWorldRotation(current_.rotation);
    // Read back: under a parent the round trip may differ in the last bit,
    // and only a real change by game code should count as a teleport.
    synced_ = PoseOf(object);
}

BodyPoseRecord PhysicsBody::PoseAt(float alpha) const {
    // Rotation is blended as a plain number with no wrap at a full turn: halfway from 350 to 370
    // is 360.
    alpha = std::clamp(alpha, 0.f, 1.f);
    return {previous_.position + (current_.position - previous_.position) * alpha,
            previous_.rotation + (current_.rotation - previous_.rotation) * alpha};
}

// The comparison is exact, so the smallest change in position or rotation since the last agreement
// gives false; scale isn't considered.
bool PhysicsBody::ObjectAtSimulatedPose(const GameObject& object) const { return PoseOf(object) == synced_; }

}  // namespace volley::platform

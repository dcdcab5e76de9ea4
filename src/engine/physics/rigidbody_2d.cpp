/*
 * Keeps a body's settings in the component and mirrors them into a Box2D body while one exists.
 * Enabling attaches to the physics world; disabling, destroying and destruction detach through
 * LeaveWorld. Setters store the value first and then pass it to the live body, so ApplyTo can set
 * up a body from the fields alone. The simulation changes velocities behind the fields, so the
 * getters ask the body while there is one.
 */
#include "engine/physics/rigidbody_2d.h"

#include "engine/game_object.h"
#include "engine/physics/detail/fixture_tag.h"
#include "engine/physics/detail/physics_body.h"
#include "engine/physics/physics_world.h"

namespace volley::platform {
namespace {

b2BodyType ToB2(BodyType type) {
    switch (type) {
        case BodyType::Dynamic: return b2_dynamicBody;
        case BodyType::Kinematic: return b2_kinematicBody;
        case BodyType::Static: return b2_staticBody;
    }
    return b2_staticBody;
}

}  // namespace

// Velocities come through the getters, since a simulated body's fields may be stale. The world and
// body pointers are not copied and start null.
Rigidbody2D::Rigidbody2D(const Rigidbody2D& other)
    : Behaviour<Rigidbody2D>(other),
      type_(other.type_),
      velocity_(other.Velocity()),
      angularVelocity_(other.AngularVelocity()),
      gravityScale_(other.gravityScale_),
      bullet_(other.bullet_),
      freezeRotation_(other.freezeRotation_) {}

Rigidbody2D::~Rigidbody2D() { LeaveWorld(); }

void Rigidbody2D::OnEnable() {
    if (PhysicsWorld* physics = PhysicsWorld::For(Object())) physics->Attach(*this);
}

void Rigidbody2D::OnDisable() { LeaveWorld(); }
void Rigidbody2D::OnDestroy() { LeaveWorld(); }

void Rigidbody2D::LeaveWorld() {
    if (physics_ != nullptr) physics_->Detach(*this);
}

void Rigidbody2D::SetType(BodyType type) {
    type_ = type;
    if (body_ == nullptr) return;
    // ApplyTo writes the stored velocities back, so the current ones must be saved first or the
    // body would jump to an old speed.
    KeepStateOf(body_->Body());
    ApplyTo(body_->Body());
}

Vec2 Rigidbody2D::Velocity() const {
    return body_ != nullptr ? FromB2(body_->Body().GetLinearVelocity()) : velocity_;
}

void Rigidbody2D::SetVelocity(Vec2 velocity) {
    velocity_ = velocity;
    if (body_ != nullptr) body_->Body().SetLinearVelocity(ToB2(velocity));
}

float Rigidbody2D::AngularVelocity() const {
    return body_ != nullptr ? RadiansToDegrees(body_->Body().GetAngularVelocity()) : angularVelocity_;
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale_ = scale;
    if (body_ == nullptr) return;
    body_->Body().SetGravityScale(scale);
    // Box2D does not move a sleeping body, so a resting one would ignore the new gravity until
    // something woke it.
    body_->Body().SetAwake(true);
}

void Rigidbody2D::SetBullet(bool bullet) {
    bullet_ = bullet;
    if (body_ != nullptr) body_->Body().SetBullet(bullet);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    freezeRotation_ = freeze;
    if (body_ != nullptr) body_->Body().SetFixedRotation(freeze);
}

void Rigidbody2D::ApplyTo(b2Body& body) const {
    // The type goes first because Box2D ignores velocities set on a static body.
    body.SetType(ToB2(type_));
    body.SetGravityScale(gravityScale_);
    body.SetBullet(bullet_);
    body.SetFixedRotation(freezeRotation_);
    body.SetLinearVelocity(ToB2(velocity_));
    body.SetAngularVelocity(DegreesToRadians(angularVelocity_));
    body.SetAwake(true);
}

void Rigidbody2D::KeepStateOf(const b2Body& body) {
    velocity_ = FromB2(body.GetLinearVelocity());
    angularVelocity_ = RadiansToDegrees(body.GetAngularVelocity());
}

}  // namespace volley::platform

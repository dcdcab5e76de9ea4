#pragma once

#include "engine/component.h"
#include "platform/math_types.h"

class b2Body;

namespace volley::platform {

class PhysicsWorld;
class PhysicsBody;

enum class BodyType {
    Dynamic,    // moved by the simulation: balls
    Kinematic,  // moved by its transform, pushes dynamic bodies: blocks
    Static,     // never moves on its own: walls
};

// Makes its object a body of the physics world while switched on. Colliders
// on the same object become its shapes. The settings below survive switching
// off and cloning; the Box2D body is made on switch-on and dropped on
// switch-off, so a switched-off body takes no part in the simulation.
class Rigidbody2D : public Behaviour<Rigidbody2D> {
public:
    Rigidbody2D() = default;
    // Copies the settings only; the copy gets its own body when switched on.
    Rigidbody2D(const Rigidbody2D& other);
    ~Rigidbody2D() override;

    BodyType Type() const { return type_; }
    void SetType(BodyType type);

    // World units per second.
    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    // Degrees per second, counter-clockwise.
    float AngularVelocity() const;

    // Multiplies the world's gravity for this body; 0 floats.
    float GravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);

    // Continuous collision against other moving bodies too, for small fast
    // bodies that must never pass through anything.
    bool IsBullet() const { return bullet_; }
    void SetBullet(bool bullet);

    bool FreezeRotation() const { return freezeRotation_; }
    void SetFreezeRotation(bool freeze);

    // Whether the body takes part in the simulation right now.
    bool IsSimulated() const { return body_ != nullptr; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsBody;
    friend class PhysicsWorld;

    void LeaveWorld();
    // Applies every setting to the body just made for it.
    void ApplyTo(b2Body& body) const;
    // Keeps what the simulation did, for when the body is made again.
    void KeepStateOf(const b2Body& body);

    BodyType type_ = BodyType::Dynamic;
    Vec2 velocity_;
    float angularVelocity_ = 0;  // degrees per second
    float gravityScale_ = 1;
    bool bullet_ = false;
    bool freezeRotation_ = false;

    PhysicsWorld* physics_ = nullptr;  // while in a physics world
    PhysicsBody* body_ = nullptr;      // owned by the physics world
};

}  // namespace volley::platform

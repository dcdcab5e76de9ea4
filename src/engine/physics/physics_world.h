#pragma once

#include <memory>
#include <vector>

#include "engine/engine.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/detail/touch_delivery.h"
#include "engine/physics/detail/touch_tracker.h"
#include "engine/physics/rigidbody_2d.h"

class b2World;
class b2Fixture;

namespace volley::platform {

class PhysicsBody;

// The engine's 2D physics on Box2D. Each step it moves kinematic and static
// bodies to their objects' transforms (and dynamic ones that game code
// placed), runs Box2D, writes the simulated poses back into the objects and
// then tells both sides of every new contact or zone entry. It registers
// itself with the engine and must be destroyed before it.
class PhysicsWorld : public PhysicsSystem {
public:
    static constexpr Vec2 kDefaultGravity{0, -9.81f};
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;

    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The physics world serving this object's engine, if there is one.
    static PhysicsWorld* For(const GameObject& object);

    Vec2 Gravity() const;
    void SetGravity(Vec2 gravity);

    void Step(float seconds) override;

    // Drawing between steps: an object whose body the simulation moves is
    // drawn between its last two steps (alpha 0 the older, 1 the newer);
    // every other object, or one game code has moved since, at its transform.
    bool HasMovingBody(const GameObject& object) const;
    Vec3 InterpolatedPosition(const GameObject& object, float alpha) const;
    float InterpolatedRotation(const GameObject& object, float alpha) const;

    // The collider whose shape holds the world point and is drawn on top:
    // nearest the camera (smallest z), then the one made last.
    Ref<Collider2D> TopColliderAt(Vec2 worldPoint) const;

    bool HasBody(const GameObject& object) const { return Find(object) != nullptr; }
    size_t BodyCount() const { return bodies_.size(); }

private:
    friend class Collider2D;
    friend class Rigidbody2D;

    void Attach(Collider2D& collider);
    void Detach(Collider2D& collider);
    void Attach(Rigidbody2D& rigidbody);
    void Detach(Rigidbody2D& rigidbody);
    void ShapeChanged(Collider2D& collider);

    void AdoptSwitchedOn();
    PhysicsBody& BodyOf(GameObject& object);
    const PhysicsBody* Find(const GameObject& object) const;
    void DropIfEmpty(PhysicsBody& body);
    const PhysicsBody* MovingBodyAtSimulatedPose(const GameObject& object) const;

    void FollowObjects();
    void WriteBack();
    void CollectTouches();

    Engine& engine_;
    std::unique_ptr<b2World> world_;
    std::vector<std::unique_ptr<PhysicsBody>> bodies_;
    std::vector<std::unique_ptr<PhysicsBody>> spareBodies_;  // dropped, kept for reuse
    // Bodies by their object's slot: found without hashing, kept without allocating.
    struct BodySlot {
        uint32_t generation = 0;
        PhysicsBody* body = nullptr;
    };
    std::vector<BodySlot> byObject_;
    TouchTracker touches_;
    // Kept between steps so a steady step allocates nothing.
    std::vector<TouchEvent> events_;
    std::vector<b2Fixture*> neighbours_;
};

}  // namespace volley::platform

#pragma once

#include <vector>

#include "engine/object_ref.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/detail/fixture_tag.h"
#include "engine/physics/rigidbody_2d.h"

namespace volley::platform {

class GameObject;

// Where a body stands: world position and rotation in degrees, as the object
// reports them.
struct BodyPoseRecord {
    Vec2 position;
    float rotation = 0;

    bool operator==(const BodyPoseRecord&) const = default;
};

// The Box2D body of one object, with its colliders and rigidbody. It follows
// the object's transform before a step and, when the simulation moves it,
// writes the result back after. Made when the object's first physics
// component switches on and dropped when the last one switches off.
class PhysicsBody {
public:
    PhysicsBody(b2World& world, GameObject& object);
    ~PhysicsBody();
    // A dropped body kept for another object: the Box2D body goes, the
    // storage stays, and Bind makes it anew.
    void Retire();
    void Bind(GameObject& object);
    PhysicsBody(const PhysicsBody&) = delete;
    PhysicsBody& operator=(const PhysicsBody&) = delete;

    ObjectRef Object() const { return object_; }
    b2Body& Body() const { return *body_; }
    bool Empty() const { return colliders_.empty() && !rigidbody_; }
    bool HasRigidbody() const { return static_cast<bool>(rigidbody_); }
    bool IsDynamic() const { return body_->GetType() == b2_dynamicBody; }
    // Dynamic, or kinematic with a velocity of its own.
    bool MovesItself() const;

    void AddCollider(Collider2D& collider);
    void RemoveCollider(Collider2D& collider);
    void SetRigidbody(Rigidbody2D& rigidbody);
    void RemoveRigidbody(Rigidbody2D& rigidbody);
    void RebuildShapes(Collider2D& collider);
    // Every component lets go of the body, as when the physics world closes.
    void ReleaseComponents();

    // Before a step: takes over a pose or scale that game code changed.
    void FollowObject(const GameObject& object);
    // After a step: writes the simulated pose into the object.
    void WriteBack(GameObject& object);

    // The drawn pose between the last two steps; alpha 0 is the older one.
    BodyPoseRecord PoseAt(float alpha) const;
    // Whether the object still stands where the last step left it.
    bool ObjectAtSimulatedPose(const GameObject& object) const;

    size_t Index() const { return index_; }
    void SetIndex(size_t index) { index_ = index; }

private:
    void BuildFixtures(Collider2D& collider);
    void DropFixtures(Collider2D& collider);
    void Teleport(const BodyPoseRecord& pose);
    BodyPoseRecord SimulatedPose() const;

    b2World& world_;
    b2Body* body_ = nullptr;
    ObjectRef object_;
    Ref<Rigidbody2D> rigidbody_;
    std::vector<Ref<Collider2D>> colliders_;
    Vec2 builtScale_;         // the world scale the fixtures were made at
    BodyPoseRecord synced_;   // where body and object last agreed
    BodyPoseRecord previous_;  // the two last simulated poses, for drawing
    BodyPoseRecord current_;
    size_t index_ = 0;        // place in the physics world's list
};

}  // namespace volley::platform

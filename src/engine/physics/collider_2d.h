#pragma once

#include <cstdint>
#include <vector>

#include "engine/component.h"
#include "platform/math_types.h"

class b2Fixture;

namespace volley::platform {

class FixtureBuilder;
class PhysicsBody;
class PhysicsWorld;

// Which colliders may touch: two touch when each one's category is in the
// other's mask (Box2D's rule).
struct CollisionFilter {
    uint16_t category = 0x0001;
    uint16_t collidesWith = 0xFFFF;

    constexpr bool operator==(const CollisionFilter&) const = default;
};

// A shape of its object's body. Without a Rigidbody2D on the object, the
// collider makes a static body of its own. A trigger collider is a
// pass-through zone: it reports entries (OnZoneEnter) and never bounces; a
// solid one reports contacts (OnContactBegin). Settings survive switching off
// and cloning; fixtures exist only while the collider is switched on.
class Collider2D : public Component {
public:
    Collider2D();
    // Copies the settings only; the copy gets its own fixtures when switched on.
    Collider2D(const Collider2D& other);
    ~Collider2D() override;

    // Takes effect at once: a body inside a zone that turns solid (or the
    // reverse) is treated the new way from the next step on.
    bool IsTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger);

    // Restitution: 1 keeps the whole speed of a bounce.
    float Bounciness() const { return bounciness_; }
    void SetBounciness(float bounciness);
    float Friction() const { return friction_; }
    void SetFriction(float friction);
    // Mass per square unit, for dynamic bodies pushing each other.
    float Density() const { return density_; }

    // Where the shape sits in its object's local space.
    Vec2 Offset() const { return offset_; }
    void SetOffset(Vec2 offset);

    CollisionFilter Filter() const { return filter_; }
    void SetFilter(CollisionFilter filter);

    // Whether the collider is part of the physics world right now.
    bool InPhysicsWorld() const { return physics_ != nullptr; }
    // Whether a world point lies inside the shape as it is in the physics world.
    bool OverlapPoint(Vec2 worldPoint) const;
    // Colliders made later count higher when two lie at the same depth.
    uint64_t MadeOrder() const { return madeOrder_; }
    // A clone kept in stock enters play when it is placed: it counts as made then.
    void CountAsMadeNow();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The shapes in the object's local space, stretched by its world scale.
    virtual void BuildShapes(FixtureBuilder& builder, Vec2 scale) const = 0;

protected:
    // Shape settings of the derived colliders call this so the fixtures follow.
    void ShapeChanged();

private:
    friend class PhysicsBody;
    friend class PhysicsWorld;

    void LeaveWorld();
    void UpdateMaterial();

    bool isTrigger_ = false;
    float bounciness_ = 0;
    float friction_ = 0.4f;
    float density_ = 1;
    Vec2 offset_;
    CollisionFilter filter_;
    uint64_t madeOrder_;

    PhysicsWorld* physics_ = nullptr;   // while in a physics world
    PhysicsBody* body_ = nullptr;       // owned by the physics world
    std::vector<b2Fixture*> fixtures_;  // owned by the body; none while too thin to exist
};

}  // namespace volley::platform

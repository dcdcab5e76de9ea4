#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/game_api.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/edge_collider_2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/polygon_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "platform/input/pointer_state.h"

namespace volley::platform::testing {

// Everything its object hears from the physics and the pointer.
class TouchLog : public Behaviour<TouchLog> {
public:
    struct Heard {
        std::string kind;  // "contact", "zone", "press", "leave"
        ObjectRef other;
        std::string otherTag;
        Vec2 point, normal;
        Vec2 ownVelocity;  // of this object's body when it heard
    };

    std::vector<Heard> heard;
    std::function<void(const Contact&)> onContact;
    std::function<void(const Contact&)> onZone;

    void OnContactBegin(const Contact& contact) override {
        Note("contact", contact);
        if (onContact) onContact(contact);
    }
    void OnZoneEnter(const Contact& contact) override {
        Note("zone", contact);
        if (onZone) onZone(contact);
    }
    void OnPress() override { heard.push_back({"press", {}, {}, {}, {}, {}}); }
    void OnPointerLeave() override { heard.push_back({"leave", {}, {}, {}, {}, {}}); }

    int Count(std::string_view kind) const {
        int count = 0;
        for (const Heard& entry : heard) count += entry.kind == kind ? 1 : 0;
        return count;
    }
    const Heard& First(std::string_view kind) const {
        for (const Heard& entry : heard) {
            if (entry.kind == kind) return entry;
        }
        throw std::logic_error("nothing of that kind was heard");
    }

private:
    void Note(const char* kind, const Contact& contact) {
        Ref<Rigidbody2D> body = Object().GetComponent<Rigidbody2D>();
        heard.push_back({kind, contact.other, std::string(contact.otherTag), contact.point, contact.normal,
                         body ? body->Velocity() : Vec2{}});
    }
};

// Moves its object by a fixed amount every physics step, as a wave group sinks.
class Mover : public Behaviour<Mover> {
public:
    Vec3 perStep;
    void OnPhysicsStep() override { Object().SetLocalPosition(Object().LocalPosition() + perStep); }
};

// One engine with a physics world per test, gravity off, frames of one step.
// Its helpers are public so that tables of cases can build their scenes.
class PhysicsTest : public ::testing::Test {
public:
    static constexpr double kFrame = 1.0 / 60.0;
    // The game's balls: a unit-diameter picture scaled down to 1/6.5.
    static constexpr float kBallScale = 1.f / 6.5f;
    static constexpr float kBallRadius = 0.5f * kBallScale;

    Engine engine;
    PhysicsWorld physics{engine};

    PhysicsTest() { physics.SetGravity({0, 0}); }
    ~PhysicsTest() override { Pointer::Set({}); }

    World& world() { return engine.GetWorld(); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.RunFrame(kFrame);
    }

    static Ref<TouchLog> Log(ObjectRef object) { return object->GetComponent<TouchLog>(); }
    static Ref<Rigidbody2D> Body(ObjectRef object) { return object->GetComponent<Rigidbody2D>(); }
    static Vec2 Position(ObjectRef object) { return object->WorldPosition().xy(); }

    // A bullet ball that keeps its whole speed on every bounce.
    ObjectRef Ball(Vec2 at, Vec2 velocity, ObjectRef parent = {}) {
        ObjectRef ball = world().CreateObject("ball", parent);
        ball->SetTag("Ball");
        ball->SetLocalPosition({at.x, at.y, 0});
        ball->SetLocalScale({kBallScale, kBallScale, kBallScale});
        Ref<Rigidbody2D> body = ball->AddComponent<Rigidbody2D>();
        body->SetBullet(true);
        body->SetGravityScale(0);
        body->SetVelocity(velocity);
        Ref<CircleCollider2D> circle = ball->AddComponent<CircleCollider2D>();
        circle->SetBounciness(1);
        circle->SetFriction(0);
        ball->AddComponent<TouchLog>();
        return ball;
    }

    ObjectRef Wall(std::vector<Vec2> points, std::string tag = "Wall") {
        ObjectRef wall = world().CreateObject("wall");
        wall->SetTag(std::move(tag));
        wall->AddComponent<EdgeCollider2D>()->SetPoints(std::move(points));
        wall->AddComponent<TouchLog>();
        return wall;
    }

    // A kinematic block: blocks move with their wave group.
    ObjectRef Block(Vec2 at, Vec2 size, ObjectRef parent = {}) {
        ObjectRef block = world().CreateObject("block", parent);
        block->SetTag("Block");
        block->SetLocalPosition({at.x, at.y, 0});
        block->AddComponent<Rigidbody2D>()->SetType(BodyType::Kinematic);
        block->AddComponent<BoxCollider2D>()->SetSize(size);
        block->AddComponent<TouchLog>();
        return block;
    }

    // A kinematic triangle, as a triangle block.
    ObjectRef Triangle(std::vector<Vec2> points) {
        ObjectRef triangle = world().CreateObject("triangle");
        triangle->SetTag("Block");
        triangle->AddComponent<Rigidbody2D>()->SetType(BodyType::Kinematic);
        triangle->AddComponent<PolygonCollider2D>()->SetPoints(std::move(points));
        triangle->AddComponent<TouchLog>();
        return triangle;
    }

    // A pass-through box with no body of its own: a static zone.
    ObjectRef Zone(Vec2 at, Vec2 size, std::string tag, ObjectRef parent = {}) {
        ObjectRef zone = world().CreateObject("zone", parent);
        zone->SetTag(std::move(tag));
        zone->SetLocalPosition({at.x, at.y, 0});
        Ref<BoxCollider2D> box = zone->AddComponent<BoxCollider2D>();
        box->SetSize(size);
        box->SetTrigger(true);
        zone->AddComponent<TouchLog>();
        return zone;
    }
};

}  // namespace volley::platform::testing

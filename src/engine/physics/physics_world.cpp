#include "engine/physics/physics_world.h"

#include <utility>

#include "engine/physics/detail/fixture_tag.h"
#include "engine/physics/detail/physics_body.h"
#include "engine/physics/detail/touch_collector.h"
#include "platform/log.h"

#ifndef __EMSCRIPTEN__
// Box2D reads the clock a few times for every island of every step to fill
// its profile, which the game never reads; the reads cost more than the
// small islands do. These take the place of the shared library's own timer,
// so a step reads no clock (its profile stays at zero). The browser build
// links Box2D into the program and keeps the library's timer.
b2Timer::b2Timer() : m_start_sec(0), m_start_usec(0) {}
void b2Timer::Reset() {}
float b2Timer::GetMilliseconds() const { return 0.0f; }
#endif

namespace volley::platform {
namespace {

// What a press hits first: what is drawn on top. The camera looks along +z,
// so the smaller z is nearer; at the same depth the later one is drawn over.
bool DrawnAbove(const Ref<Collider2D>& a, const Ref<Collider2D>& b) {
    float za = a->Object().WorldPosition().z, zb = b->Object().WorldPosition().z;
    if (za != zb) return za < zb;
    return a->MadeOrder() > b->MadeOrder();
}

// A collider a press can find: there, and not going at the end of the frame.
bool InPlay(const Ref<Collider2D>& collider) { return collider && !collider->Object().PendingDestroy(); }

// Only the collider drawn on top: a press asks this, and keeps no list.
class TopQuery : public b2QueryCallback {
public:
    explicit TopQuery(b2Vec2 point) : point_(point) {}

    bool ReportFixture(b2Fixture* fixture) override {
        if (!fixture->TestPoint(point_)) return true;
        Ref<Collider2D> collider(ColliderIdOf(*fixture));
        if (!InPlay(collider)) return true;
        if (!top || DrawnAbove(collider, top)) top = collider;
        return true;
    }

    Ref<Collider2D> top;

private:
    b2Vec2 point_;
};

b2AABB AroundPoint(b2Vec2 point) {
    b2AABB around;
    around.lowerBound = point - b2Vec2(b2_epsilon, b2_epsilon);
    around.upperBound = point + b2Vec2(b2_epsilon, b2_epsilon);
    return around;
}

}  // namespace

PhysicsWorld::PhysicsWorld(Engine& engine)
    : engine_(engine), world_(std::make_unique<b2World>(ToB2(kDefaultGravity))) {
    // A sleeping body misses a zone that comes to it (a beam regrowing over
    // a ball at rest), and the game's bodies hardly ever rest anyway.
    world_->SetAllowSleeping(false);
    // Sized for a crowded field up front: the first busy steps do not grow them.
    constexpr size_t kTouchesAtOnce = 256;
    events_.reserve(kTouchesAtOnce);
    neighbours_.reserve(kTouchesAtOnce);
    engine_.SetPhysics(this);
    AdoptSwitchedOn();
}

PhysicsWorld::~PhysicsWorld() {
    if (engine_.Physics() == this) engine_.SetPhysics(nullptr);
    for (auto& body : bodies_) body->ReleaseComponents();
    bodies_.clear();
    spareBodies_.clear();
    byObject_.clear();
}

PhysicsWorld* PhysicsWorld::For(const GameObject& object) {
    if (!Engine::HasCurrent()) return nullptr;
    Engine& engine = Engine::Current();
    if (&engine.GetWorld() != &object.GetWorld()) return nullptr;
    return dynamic_cast<PhysicsWorld*>(engine.Physics());
}

Vec2 PhysicsWorld::Gravity() const { return FromB2(world_->GetGravity()); }

void PhysicsWorld::SetGravity(Vec2 gravity) { world_->SetGravity(ToB2(gravity)); }

// Objects switched on before the physics world existed join it now.
void PhysicsWorld::AdoptSwitchedOn() {
    World& objects = engine_.GetWorld();
    for (const Ref<Rigidbody2D>& rigidbody : objects.FindAll<Rigidbody2D>()) {
        if (rigidbody->IsActiveAndEnabled()) Attach(*rigidbody);
    }
    for (const Ref<Collider2D>& collider : objects.FindAll<Collider2D>()) {
        if (collider->IsActiveAndEnabled()) Attach(*collider);
    }
}

void PhysicsWorld::Attach(Collider2D& collider) {
    if (collider.physics_ != nullptr) return;
    collider.physics_ = this;
    BodyOf(collider.Object()).AddCollider(collider);
}

void PhysicsWorld::Detach(Collider2D& collider) {
    if (collider.physics_ != this) return;
    collider.physics_ = nullptr;
    touches_.Forget(collider.Id());
    if (PhysicsBody* body = collider.body_) {
        body->RemoveCollider(collider);
        DropIfEmpty(*body);
    }
}

void PhysicsWorld::Attach(Rigidbody2D& rigidbody) {
    if (rigidbody.physics_ != nullptr) return;
    PhysicsBody& body = BodyOf(rigidbody.Object());
    if (body.HasRigidbody()) {
        Log::Error("'" + rigidbody.Object().Name() + "' has a second Rigidbody2D; only the first one moves it");
        return;
    }
    rigidbody.physics_ = this;
    body.SetRigidbody(rigidbody);
}

void PhysicsWorld::Detach(Rigidbody2D& rigidbody) {
    if (rigidbody.physics_ != this) return;
    rigidbody.physics_ = nullptr;
    if (PhysicsBody* body = rigidbody.body_) {
        body->RemoveRigidbody(rigidbody);
        DropIfEmpty(*body);
    }
}

void PhysicsWorld::ShapeChanged(Collider2D& collider) {
    if (collider.body_ != nullptr) collider.body_->RebuildShapes(collider);
}

PhysicsBody& PhysicsWorld::BodyOf(GameObject& object) {
    const SlotId id = object.Handle().Id();
    if (id.index >= byObject_.size()) byObject_.resize(id.index + 1);
    BodySlot& slot = byObject_[id.index];
    if (slot.body != nullptr && slot.generation == id.generation) return *slot.body;
    if (spareBodies_.empty()) {
        bodies_.push_back(std::make_unique<PhysicsBody>(*world_, object));
        // Room to keep every body made, so dropping one never asks the heap.
        if (spareBodies_.capacity() < bodies_.size()) spareBodies_.reserve(2 * bodies_.size());
    } else {
        bodies_.push_back(std::move(spareBodies_.back()));
        spareBodies_.pop_back();
        bodies_.back()->Bind(object);
    }
    bodies_.back()->SetIndex(bodies_.size() - 1);
    slot = {id.generation, bodies_.back().get()};
    return *slot.body;
}

const PhysicsBody* PhysicsWorld::Find(const GameObject& object) const {
    const SlotId id = object.Handle().Id();
    if (id.index >= byObject_.size()) return nullptr;
    const BodySlot& slot = byObject_[id.index];
    return slot.generation == id.generation ? slot.body : nullptr;
}

void PhysicsWorld::DropIfEmpty(PhysicsBody& body) {
    if (!body.Empty()) return;
    const SlotId id = body.Object().Id();
    if (id.index < byObject_.size() && byObject_[id.index].body == &body) byObject_[id.index] = {};
    size_t index = body.Index();
    if (index + 1 != bodies_.size()) {
        std::swap(bodies_[index], bodies_.back());
        bodies_[index]->SetIndex(index);
    }
    body.Retire();
    spareBodies_.push_back(std::move(bodies_.back()));
    bodies_.pop_back();
}

void PhysicsWorld::Step(float seconds) {
    FollowObjects();
    world_->Step(seconds, kVelocityIterations, kPositionIterations);
    WriteBack();
    // Game code runs only from here on, outside Box2D's step and callbacks.
    CollectTouches();
    DeliverTouches(events_);
}

void PhysicsWorld::FollowObjects() {
    for (const auto& body : bodies_) {
        if (const GameObject* object = body->Object().Get()) body->FollowObject(*object);
    }
}

void PhysicsWorld::WriteBack() {
    for (const auto& body : bodies_) {
        if (GameObject* object = body->Object().Get()) body->WriteBack(*object);
    }
}

void PhysicsWorld::CollectTouches() {
    events_.clear();
    TouchCollector collector(*world_, touches_, events_, neighbours_);
    collector.CollectContacts();
    collector.CollectStillZones(bodies_);
    touches_.EndStep();
}

const PhysicsBody* PhysicsWorld::MovingBodyAtSimulatedPose(const GameObject& object) const {
    const PhysicsBody* body = Find(object);
    if (body == nullptr || !body->MovesItself() || !body->ObjectAtSimulatedPose(object)) return nullptr;
    return body;
}

bool PhysicsWorld::HasMovingBody(const GameObject& object) const {
    const PhysicsBody* body = Find(object);
    return body != nullptr && body->MovesItself();
}

Vec3 PhysicsWorld::InterpolatedPosition(const GameObject& object, float alpha) const {
    Vec3 position = object.WorldPosition();
    if (const PhysicsBody* body = MovingBodyAtSimulatedPose(object)) {
        Vec2 drawn = body->PoseAt(alpha).position;
        return {drawn.x, drawn.y, position.z};
    }
    return position;
}

float PhysicsWorld::InterpolatedRotation(const GameObject& object, float alpha) const {
    const PhysicsBody* body = MovingBodyAtSimulatedPose(object);
    return body != nullptr ? body->PoseAt(alpha).rotation : object.WorldRotation();
}

Ref<Collider2D> PhysicsWorld::TopColliderAt(Vec2 worldPoint) const {
    TopQuery query(ToB2(worldPoint));
    world_->QueryAABB(&query, AroundPoint(ToB2(worldPoint)));
    return query.top;
}

}  // namespace volley::platform

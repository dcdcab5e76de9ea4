/*
 * Keeps one object's place in the tree, its pose and its list of components, and tells the world
 * when a change switches the object on or off or attaches a component. Only local values are
 * stored: world values are worked out on each call by walking up the parents, so moving a parent
 * moves everything below it. Links between objects are handles looked up at each use, and an empty
 * parent handle means a root. The same object can be emptied by Vacate and later set up again by
 * Reuse or Revive.
 */
#include "engine/game_object.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "engine/world.h"

namespace volley::platform {
namespace {

// Positive degrees turn x towards y: (1, 0) by 90 gives (0, 1).
Vec2 Rotate(Vec2 v, float degrees) {
    float radians = degrees * kDegToRad;
    float c = std::cos(radians), s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

GameObject::GameObject(World& world, SlotId id, std::string name)
    : world_(world), id_(id), name_(std::move(name)) {}

GameObject::~GameObject() { Vacate(); }

void GameObject::Vacate() {
    // The ids live in the components, so the handles are removed before the list is cleared. A
    // second call finds empty lists and changes nothing, so destroying an already vacated object
    // is fine.
    for (auto& component : components_) world_.Handles().components.Remove(component->id_);
    components_.clear();
    children_.clear();
    parent_ = {};
}

void GameObject::Reuse(SlotId id, std::string_view name) {
    id_ = id;
    name_.assign(name);
    tag_.clear();
    activeSelf_ = true;
    survivesSceneChange_ = false;
    pendingDestroy_ = false;
    localPosition_ = {};
    localRotation_ = 0;
    localScale_ = {1, 1, 1};
    parent_ = {};
    copiedFrom_ = 0;
    spawnedFrom_ = {};
    despawn_ = false;
    children_.clear();
    components_.clear();
}

// Unlike Reuse, this leaves components_ in place; they still carry their old ids until Register
// gives them new ones.
void GameObject::Revive(SlotId id, const GameObject& source) {
    id_ = id;
    name_.assign(source.name_);
    tag_.assign(source.tag_);
    activeSelf_ = source.activeSelf_;
    survivesSceneChange_ = false;
    pendingDestroy_ = false;
    localPosition_ = source.localPosition_;
    localRotation_ = source.localRotation_;
    localScale_ = source.localScale_;
    parent_ = {};
    copiedFrom_ = source.id_.Packed();
    spawnedFrom_ = {};
    despawn_ = false;
    children_.clear();
}

// Compares exact types place by place, so the same components in another order do not match.
bool GameObject::SameShapeAs(const GameObject& other) const {
    if (components_.size() != other.components_.size()) return false;
    for (size_t i = 0; i < components_.size(); ++i) {
        // Named first: clang warns of a typeid operand that calls something.
        const Component& mine = *components_[i];
        const Component& theirs = *other.components_[i];
        if (typeid(mine) != typeid(theirs)) return false;
    }
    return true;
}

bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* object = this; object != nullptr; object = object->parent_.Get()) {
        if (!object->activeSelf_) return false;
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    GameObject* parent = parent_.Get();
    // Under an inactive parent the object is off either way, so only the flag changes and the
    // world is not told.
    bool parentActive = parent == nullptr || parent->ActiveInHierarchy();
    activeSelf_ = active;
    if (parentActive) world_.ActivationChanged(*this, active);
}

Vec3 GameObject::WorldPosition() const {
    const GameObject* parent = parent_.Get();
    if (parent == nullptr) return localPosition_;
    Vec3 scale = parent->WorldScale();
    // Scale comes first, then rotation, then the parent's origin. With a parent at (10, 0), turned
    // 90 degrees and scaled by 2, local (1, 0) becomes (2, 0), then (0, 2), then (10, 2).
    Vec2 offset = Rotate({localPosition_.x * scale.x, localPosition_.y * scale.y}, parent->WorldRotation());
    Vec3 origin = parent->WorldPosition();
    return {origin.x + offset.x, origin.y + offset.y, origin.z + localPosition_.z * scale.z};
}

void GameObject::SetWorldPosition(Vec3 position) {
    const GameObject* parent = parent_.Get();
    if (parent == nullptr) {
        localPosition_ = position;
        return;
    }
    Vec3 origin = parent->WorldPosition();
    Vec3 scale = parent->WorldScale();
    // Undoes WorldPosition in reverse order: (10, 2) under that same parent gives (0, 2), then (2,
    // 0), then (1, 0).
    Vec2 offset = Rotate({position.x - origin.x, position.y - origin.y}, -parent->WorldRotation());
    // A parent scale of 0 puts every local value at the same spot, so none can be recovered and 0
    // is used.
    auto divide = [](float value, float by) { return by == 0 ? 0.f : value / by; };
    localPosition_ = {divide(offset.x, scale.x), divide(offset.y, scale.y), divide(position.z - origin.z, scale.z)};
}

float GameObject::WorldRotation() const {
    const GameObject* parent = parent_.Get();
    return parent == nullptr ? localRotation_ : parent->WorldRotation() + localRotation_;
}

void GameObject::SetWorldRotation(float degrees) {
    const GameObject* parent = parent_.Get();
    localRotation_ = parent == nullptr ? degrees : degrees - parent->WorldRotation();
}

Vec3 GameObject::WorldScale() const {
    const GameObject* parent = parent_.Get();
    if (parent == nullptr) return localScale_;
    Vec3 scale = parent->WorldScale();
    return {scale.x * localScale_.x, scale.y * localScale_.y, scale.z * localScale_.z};
}

Vec2 GameObject::TransformPoint(Vec2 local) const {
    Vec3 scale = WorldScale();
    Vec2 offset = Rotate({local.x * scale.x, local.y * scale.y}, WorldRotation());
    Vec3 origin = WorldPosition();
    return {origin.x + offset.x, origin.y + offset.y};
}

bool GameObject::IsDescendantOf(const GameObject& ancestor) const {
    for (const GameObject* object = parent_.Get(); object != nullptr; object = object->parent_.Get()) {
        if (object == &ancestor) return true;
    }
    return false;
}

void GameObject::SetParent(ObjectRef parent, bool keepWorldPose) {
    GameObject* newParent = parent.Get();
    // A loop in the tree would keep the walks up the parents from ever ending. The test comes
    // before any change, so a throw leaves the tree as it was.
    if (newParent == this || (newParent != nullptr && newParent->IsDescendantOf(*this))) {
        throw StructureError("cannot make '" + name_ + "' a child of itself or of its own descendant");
    }
    if (newParent == parent_.Get()) return;
    // The world pose is worked out only when it is kept: a piece placed by
    // its local pose needs none of it.
    Vec3 worldPosition, worldScale;
    float worldRotation = 0;
    if (keepWorldPose) {
        worldPosition = WorldPosition();
        worldRotation = WorldRotation();
        worldScale = WorldScale();
    }
    // Taken before the links change and compared at the end, so a move between two active parents
    // announces nothing.
    bool wasActive = ActiveInHierarchy();

    world_.MarkTreeChanged();
    if (GameObject* old = parent_.Get()) old->RemoveChild(id_);
    parent_ = parent;
    if (newParent != nullptr) newParent->children_.push_back(Handle());

    if (keepWorldPose) {
        // These setters read the parent, so they must run after parent_ holds the new one.
        SetWorldPosition(worldPosition);
        SetWorldRotation(worldRotation);
        Vec3 parentScale = newParent ? newParent->WorldScale() : Vec3{1, 1, 1};
        auto divide = [](float value, float by) { return by == 0 ? 0.f : value / by; };
        // A world scale of 3 under a parent scaled by 2 gives a local scale of 1.5.
        localScale_ = {divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                       divide(worldScale.z, parentScale.z)};
    }
    bool nowActive = ActiveInHierarchy();
    if (wasActive != nowActive) world_.ActivationChanged(*this, nowActive);
}

void GameObject::RemoveChild(SlotId child) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](const ObjectRef& c) { return c.Id() == child; });
    if (it != children_.end()) children_.erase(it);
}

void GameObject::AttachComponent(std::unique_ptr<Component> component, SlotId reservedId) {
    Component& added = *component;
    // Generation 0 stands for no reserved id: an empty slot is added here and Register fills it.
    if (reservedId.generation == 0) reservedId = world_.Handles().components.Add(nullptr);
    components_.push_back(std::move(component));
    Register(added, reservedId);
}

void GameObject::Register(Component& component, SlotId id) {
    component.owner_ = this;
    component.id_ = id;
    world_.Handles().components.Set(id, &component);
    // The world is told last, when the owner, the id and the handle are already set.
    world_.ComponentAttached(component);
}

}  // namespace volley::platform

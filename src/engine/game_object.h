#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/object_ref.h"
#include "platform/math_types.h"

namespace volley::platform {

class World;

// An object of a scene: name, tag, active flag, transform, children and
// components. Made and destroyed only through World.
class GameObject {
public:
    GameObject(World& world, SlotId id, std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    ObjectRef Handle() const { return ObjectRef(id_); }
    World& GetWorld() const { return world_; }

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    // Switching on and off; the hierarchy flag also needs every parent on.
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    // Transform: local values relative to the parent, rotation in degrees about z.
    Vec3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 position) { localPosition_ = position; }
    float LocalRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees) { localRotation_ = degrees; }
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec3 scale) { localScale_ = scale; }
    Vec3 WorldPosition() const;
    void SetWorldPosition(Vec3 position);
    float WorldRotation() const;
    void SetWorldRotation(float degrees);
    Vec3 WorldScale() const;
    Vec2 TransformPoint(Vec2 local) const;

    ObjectRef Parent() const { return parent_; }
    // Keeps local values (the world pose follows the new parent) unless asked.
    void SetParent(ObjectRef parent, bool keepWorldPose = false);
    const std::vector<ObjectRef>& Children() const { return children_; }
    size_t ChildCount() const { return children_.size(); }
    ObjectRef Child(size_t index) const { return children_.at(index); }
    bool IsDescendantOf(const GameObject& ancestor) const;

    // Components.
    template <class T, class... Args>
    Ref<T> AddComponent(Args&&... args) {
        return Attach<T>(std::make_unique<T>(std::forward<Args>(args)...));
    }
    template <class T>
    Ref<T> GetComponent() const {
        for (const auto& component : components_) {
            if (auto* typed = ComponentAs<T>(component.get())) return typed->template Self<T>();
        }
        return {};
    }
    template <class T>
    bool HasComponent() const { return static_cast<bool>(GetComponent<T>()); }
    // This object and its descendants, depth first with the object first.
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<Ref<T>> found;
        CollectInChildren<T>(found, includeInactive);
        return found;
    }
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        const T* found = FirstInChildren<T>(includeInactive);
        return found != nullptr ? found->template Self<T>() : Ref<T>{};
    }
    // The same walk into a list the caller keeps, so a list asked for every
    // frame reuses its storage.
    template <class T>
    void GetComponentsInChildren(std::vector<Ref<T>>& found, bool includeInactive = false) const {
        found.clear();
        CollectInChildren<T>(found, includeInactive);
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    bool PendingDestroy() const { return pendingDestroy_; }

private:
    friend class World;
    friend class Lifecycle;
    friend class SpareShells;

    template <class T>
    Ref<T> Attach(std::unique_ptr<T> component) {
        T& added = *component;
        AttachComponent(std::move(component));
        return added.template Self<T>();
    }
    void AttachComponent(std::unique_ptr<Component> component, SlotId reservedId = {});
    // A component of this object made over (a spawned object's) joins again under `id`.
    void Register(Component& component, SlotId id);

    // Depth first with the object first; `visit` returns true to end the walk.
    template <class T, class Visit>
    bool WalkInChildren(bool includeInactive, Visit& visit) const {
        if (!includeInactive && !ActiveInHierarchy()) return false;
        for (const auto& component : components_) {
            if (auto* typed = ComponentAs<T>(component.get()); typed != nullptr && visit(*typed)) return true;
        }
        for (const ObjectRef& child : children_) {
            GameObject* object = child.Get();
            if (object != nullptr && object->WalkInChildren<T>(includeInactive, visit)) return true;
        }
        return false;
    }
    template <class T>
    void CollectInChildren(std::vector<Ref<T>>& found, bool includeInactive) const {
        auto collect = [&found](T& typed) {
            found.push_back(typed.template Self<T>());
            return false;
        };
        WalkInChildren<T>(includeInactive, collect);
    }
    template <class T>
    const T* FirstInChildren(bool includeInactive) const {
        const T* first = nullptr;
        auto stop = [&first](T& typed) {
            first = &typed;
            return true;
        };
        WalkInChildren<T>(includeInactive, stop);
        return first;
    }
    void RemoveChild(SlotId child);
    // A destroyed object's shell is kept by its world for the next object
    // made: emptied of its components and children when it goes, and set up
    // as a new object (keeping only its storage) when it comes back.
    void Vacate();
    void Reuse(SlotId id, std::string_view name);
    // A spawned object given back comes again as a fresh copy of `source`
    // would: its components are made over by the world.
    void Revive(SlotId id, const GameObject& source);
    bool SameShapeAs(const GameObject& other) const;

    World& world_;
    SlotId id_;
    std::string name_;
    std::string tag_;
    bool activeSelf_ = true;
    bool survivesSceneChange_ = false;
    bool pendingDestroy_ = false;
    Vec3 localPosition_;
    float localRotation_ = 0;
    Vec3 localScale_{1, 1, 1};
    ObjectRef parent_;
    uint64_t copiedFrom_ = 0;  // the packed id of the object this one is a copy of, if any
    size_t worldIndex_ = 0;    // its place in the world's list, so releasing it searches nothing
    uint8_t shellRoom_ = 0;    // where its world keeps the shell once it is gone (SpareShells)
    SlotId spawnedFrom_;       // the template it was spawned from, if it was
    bool despawn_ = false;     // going back to its template's free list at the frame's end
    size_t keptIn_ = 0;        // while its tree goes: 1 + the spawned tree it is kept with, or 0
    size_t bagIndex_ = 0;      // its place in that tree
    std::vector<ObjectRef> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace volley::platform

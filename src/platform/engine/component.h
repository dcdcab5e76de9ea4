#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/contact.h"
#include "platform/engine/object_ref.h"
#include "platform/engine/routine.h"

namespace volley::platform {

class GameObject;

// A behaviour attached to an object. The engine calls the moments below in
// the order written down in frame_order.h. Copying a component (cloning)
// copies its fields but never its identity.
class Component {
public:
    Component() = default;
    Component(const Component& other) : enabled_(other.enabled_) {}
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    // Moments.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnContactBegin(const Contact&) {}
    virtual void OnZoneEnter(const Contact&) {}
    virtual void OnPress() {}
    virtual void OnPointerLeave() {}

    virtual std::unique_ptr<Component> CloneComponent() const = 0;

    GameObject& Object() const;
    ObjectRef ObjectHandle() const;
    SlotId Id() const { return id_; }
    template <class T>
    Ref<T> Self() const {
        static_assert(std::is_base_of_v<Component, T>);
        return Ref<T>(id_);
    }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    bool Started() const { return started_; }

    // Routines run until they end, the owner is switched off or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    // Calls `call` after `seconds` of game time, even if this object is
    // switched off meanwhile; dropped only when the owner is destroyed.
    void Invoke(std::string name, float seconds, std::function<void()> call);
    void CancelInvoke(std::string_view name);
    bool IsInvoking(std::string_view name) const;

private:
    friend class GameObject;
    friend class World;
    friend class Lifecycle;

    GameObject* owner_ = nullptr;
    SlotId id_;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
};

// Gives a component its cloning: `class Ball : public Behaviour<Ball> {...}`.
template <class Derived, class Base = Component>
class Behaviour : public Base {
public:
    std::unique_ptr<Component> CloneComponent() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace volley::platform

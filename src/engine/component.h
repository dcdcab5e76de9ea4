#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/clone_map.h"
#include "engine/contact.h"
#include "engine/detail/block_pool.h"
#include "engine/object_ref.h"
#include "engine/routine.h"

namespace volley::platform {

class GameObject;
class Component;

// The per-frame moments a component type overrides; the world walks each
// moment over only the components that have it.
enum StepMoment : uint8_t {
    kPhysicsStepMoment = 1 << 0,
    kFrameMoment = 1 << 1,
    kLateFrameMoment = 1 << 2,
    kEveryStepMoment = kPhysicsStepMoment | kFrameMoment | kLateFrameMoment,
};

template <class T>
constexpr uint8_t StepMomentsOf() {
    using Plain = void (Component::*)();
    uint8_t moments = 0;
    if (!std::is_same_v<decltype(&T::OnPhysicsStep), Plain>) moments |= kPhysicsStepMoment;
    if (!std::is_same_v<decltype(&T::OnFrame), Plain>) moments |= kFrameMoment;
    if (!std::is_same_v<decltype(&T::OnLateFrame), Plain>) moments |= kLateFrameMoment;
    return moments;
}

// A behaviour attached to an object. The engine calls the moments below in
// the order written down in frame_order.h. Copying a component (cloning)
// copies its fields but never its identity; the clone then maps the handle
// fields the type lists in MapHandles.
class Component {
public:
    Component() = default;
    Component(const Component& other) : enabled_(other.enabled_) {}
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    // From the engine's block pool: effects cloned over and over take the
    // blocks that destroyed ones gave back. Deleting through this class
    // hands over the full size of the concrete type.
    // Debug builds hand blocks out zeroed, so what a block's last owner left
    // in padding or unset bytes never looks like a handle to the check a
    // clone makes (World::CheckHandlesListed).
    static void* operator new(std::size_t size) {
        void* block = AllocatePooled(size);
#ifndef NDEBUG
        std::memset(block, 0, size);
#endif
        return block;
    }
    static void operator delete(void* block, std::size_t size) noexcept { FreePooled(block, size); }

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
    // Makes this component over, in its own storage, as a copy of `source`
    // (of the same type) would be made: what a spawned object reuses.
    virtual void ResetFrom(const Component& source) = 0;
    // Points a fresh copy's handle fields through its clone's map: a type
    // holding handles lists every one here (see clone_map.h).
    virtual void MapHandles(const CloneMap&) {}
    // The size of the concrete type, for the debug check that a copy holds
    // no unlisted handle into its cloned tree.
    virtual std::size_t SizeInBytes() const = 0;
    // Makes room ahead of time for more copies of this component: their
    // blocks in the pool and what their type fills as it plays.
    virtual void ReserveCopies(std::size_t copies) const = 0;
    // Which of the per-frame moments this type overrides (all, unless known).
    virtual uint8_t StepMoments() const { return kEveryStepMoment; }
    // The kind the world keeps a list of for this type (see World::Listed),
    // or none.
    virtual const std::type_info* ListedKind() const { return nullptr; }

    GameObject& Object() const;
    bool IsAttached() const { return owner_ != nullptr; }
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

// Gives a component its cloning: `class Ball : public Behaviour<Ball> {...}`,
// and tells the world which per-frame moments it has. A type that names a
// `ListedAs` kind is kept in the world's list of that kind.
template <class Derived, class Base = Component>
class Behaviour : public Base {
public:
    std::unique_ptr<Component> CloneComponent() const override {
        static_assert(alignof(Derived) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "the block pool gives the default alignment");
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
    void ResetFrom(const Component& source) override {
        auto* self = static_cast<Derived*>(this);
        self->~Derived();
#ifndef NDEBUG
        std::memset(static_cast<void*>(self), 0, sizeof(Derived));  // as operator new hands it out
#endif
        ::new (static_cast<void*>(self)) Derived(static_cast<const Derived&>(source));
    }
    void ReserveCopies(std::size_t copies) const override { AddPooled(sizeof(Derived), copies); }
    std::size_t SizeInBytes() const override { return sizeof(Derived); }
    uint8_t StepMoments() const override { return StepMomentsOf<Derived>(); }
    const std::type_info* ListedKind() const override {
        if constexpr (requires { typename Derived::ListedAs; }) {
            return &typeid(typename Derived::ListedAs);
        } else {
            return nullptr;
        }
    }
};

inline constexpr std::size_t kRecentAnswers = 64;

// Whether a component is a T, without dynamic_cast's name compares on every
// miss: each (concrete type, T) answer is worked out once per thread.
template <class T>
T* ComponentAs(Component* component) {
    if constexpr (std::is_same_v<T, Component>) {
        return component;
    } else if constexpr (!std::is_base_of_v<Component, T>) {
        return dynamic_cast<T*>(component);
    } else {
        if (component == nullptr) return nullptr;
        struct Answer {
            const std::type_info* type;
            bool is;
        };
        // The answers last used, by type address: most asks end here without a search.
        thread_local Answer recent[kRecentAnswers] = {};
        const std::type_info* type = &typeid(*component);
        Answer& slot = recent[(reinterpret_cast<std::uintptr_t>(type) >> 4) % kRecentAnswers];
        if (slot.type == type) return slot.is ? static_cast<T*>(component) : nullptr;
        thread_local std::vector<Answer> answers = [] {
            std::vector<Answer> room;
            room.reserve(32);  // a first answer later on, in a steady frame, fits
            return room;
        }();
        for (const Answer& answer : answers) {
            if (answer.type != type) continue;
            slot = answer;
            return answer.is ? static_cast<T*>(component) : nullptr;
        }
        T* cast = dynamic_cast<T*>(component);
        answers.push_back({type, cast != nullptr});
        slot = answers.back();
        return cast;
    }
}
template <class T>
const T* ComponentAs(const Component* component) {
    return ComponentAs<T>(const_cast<Component*>(component));
}

}  // namespace volley::platform

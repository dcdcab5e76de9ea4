#pragma once

#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/detail/registry.h"

namespace volley::platform {

std::string DeadHandleMessage(const char* kind);

// A handle to an object; tests empty once the object is destroyed. A plain
// value: copying it never points it elsewhere (a clone maps the handles a
// component lists, see clone_map.h).
class ObjectRef {
public:
    ObjectRef() = default;
    explicit ObjectRef(SlotId id) : id_(id) {}

    GameObject* Get() const { return Registry::FindObject(id_); }
    explicit operator bool() const { return Get() != nullptr; }
    GameObject* operator->() const { return &Checked(); }
    GameObject& operator*() const { return Checked(); }

    SlotId Id() const { return id_; }
    bool operator==(const ObjectRef& other) const { return id_ == other.id_; }

private:
    GameObject& Checked() const {
        GameObject* object = Get();
        if (object == nullptr) throw DeadHandleError(DeadHandleMessage("object"));
        return *object;
    }

    SlotId id_;
};

// A handle to a component of type T (or a class derived from it); a plain
// value like ObjectRef.
template <class T>
class Ref {
public:
    Ref() = default;
    explicit Ref(SlotId id) : id_(id) {}
    template <class U>
    Ref(const Ref<U>& other) : id_(other.Id()) {
        static_assert(std::is_base_of_v<T, U>, "a handle converts only to a base class");
    }

    T* Get() const { return static_cast<T*>(Registry::FindComponent(id_)); }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }

    SlotId Id() const { return id_; }
    template <class U>
    bool operator==(const Ref<U>& other) const { return id_ == other.Id(); }

private:
    T& Checked() const {
        T* component = Get();
        if (component == nullptr) throw DeadHandleError(DeadHandleMessage(typeid(T).name()));
        return *component;
    }

    SlotId id_;
};

}  // namespace volley::platform

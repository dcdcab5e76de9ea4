#pragma once

#include "engine/engine.h"
#include "engine/scene_parts.h"
#include "platform/missing_part.h"

namespace volley::platform {

// How a single-instance class names its one live instance
// (`static inline Part<Statistics> _instance{"Statistics"}`): the part of
// that kind that the running scene was built with. Testing it asks whether
// the scene has one; using it when the scene has none is a missing part.
template <class T>
class Part {
public:
    explicit constexpr Part(const char* name) : name_(name) {}
    Part(const Part&) = delete;
    Part& operator=(const Part&) = delete;

    T* Get() const { return Engine::HasCurrent() ? Engine::Current().GetWorld().Parts().template Find<T>() : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &Need(); }
    T& operator*() const { return Need(); }
    operator Ref<T>() const {
        T* part = Get();
        return part != nullptr ? part->template Self<T>() : Ref<T>{};
    }
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Ref<T>(*this) == other;
    }
    const char* Name() const { return name_; }

private:
    T& Need() const {
        T* part = Get();
        if (part == nullptr) MissingPart(name_, "the scene's builder provides it");
        return *part;
    }

    const char* name_;
};

}  // namespace volley::platform

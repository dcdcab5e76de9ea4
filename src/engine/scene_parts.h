#pragma once

#include <cstddef>
#include <vector>

#include "engine/handle.h"
#include "engine/object_ref.h"

namespace volley::platform {

namespace detail {
inline size_t NextPartIndex() {
    static size_t next = 0;
    return next++;
}
}  // namespace detail

// Each kind of part has a place of its own, numbered on first use.
template <class T>
size_t PartIndex() {
    static const size_t index = detail::NextPartIndex();
    return index;
}

// The single-instance components of the scene being played, handed in by
// its builder as it makes them, so code reaches one through the scene
// instead of each component registering itself wherever it is made.
class SceneParts {
public:
    template <class T>
    void Provide(const Ref<T>& part) {
        const size_t index = PartIndex<T>();
        if (index >= parts_.size()) parts_.resize(index + 1);
        parts_[index] = part.Id();
    }
    // Null when this scene has no such part, or it has been destroyed.
    template <class T>
    T* Find() const {
        const size_t index = PartIndex<T>();
        return index < parts_.size() ? Ref<T>(parts_[index]).Get() : nullptr;
    }
    // A new scene starts with the parts that survived the change, if any.
    void DropGone() {
        for (SlotId& part : parts_) {
            if (!Ref<Component>(part)) part = {};
        }
    }
    void Clear() { parts_.clear(); }

private:
    std::vector<SlotId> parts_;
};

}  // namespace volley::platform

#pragma once

#include <string>
#include <string_view>

#include "platform/engine/object_ref.h"

namespace volley {

// Templates that the game loads by name at run time (the perfect-wave
// effects). The scene builder registers them; a name registered again points
// at the newer template. Handles of a left scene test empty by themselves.
class NamedTemplates {
public:
    static void Register(std::string name, platform::ObjectRef original);
    // The template under this name, or an empty handle if none is registered
    // or it was destroyed.
    static platform::ObjectRef Load(std::string_view name);
    static void Clear();
};

}  // namespace volley

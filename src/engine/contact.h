#pragma once

#include <string_view>

#include "engine/object_ref.h"
#include "platform/math_types.h"

namespace volley::platform {

// What a component is told when its body touches another or enters a zone.
struct Contact {
    ObjectRef other;
    std::string_view otherTag;  // valid for the duration of the call
    Vec2 point;
    Vec2 normal;  // from this body towards the other
};

}  // namespace volley::platform

#pragma once

#include "engine/object_ref.h"

namespace volley::platform {
class UiBuilder;
}  // namespace volley::platform

namespace volley::shell {

// The toast: a rounded dark card with one line of text, near the top of the
// field under the top band. It lets presses through to what lies below.
void BuildToast(platform::UiBuilder& ui, platform::ObjectRef canvas);

}  // namespace volley::shell

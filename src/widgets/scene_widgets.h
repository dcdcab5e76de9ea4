#pragma once

#include <string>
#include <string_view>

#include "engine/object_ref.h"

namespace volley::platform {
class UiText;
}  // namespace volley::platform

namespace volley {

// Small steps on widgets the scene supplies. A widget the scene left out is
// skipped, so a panel missing one label still plays.
// Writes only a text that differs, into the label's own storage.
void SetLabel(const platform::Ref<platform::UiText>& label, std::string_view text);
void SetShown(const platform::ObjectRef& object, bool shown);
bool IsShown(const platform::ObjectRef& object);

}  // namespace volley

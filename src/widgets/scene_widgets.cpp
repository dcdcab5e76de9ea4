/*
 * Null-tolerant helpers to write a label, switch an object and ask whether it shows.
 */
#include "widgets/scene_widgets.h"

#include "engine/game_object.h"
#include "engine/ui/ui_text.h"

namespace volley {

void SetLabel(const platform::Ref<platform::UiText>& label, std::string_view text) {
    if (label && label->text != text) label->text.assign(text);
}

void SetShown(const platform::ObjectRef& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Asks about the hierarchy, so an object under a switched-off parent counts as hidden.
bool IsShown(const platform::ObjectRef& object) { return object && object->ActiveInHierarchy(); }

}  // namespace volley

/*
 * Copies the platform's version string into the UiText on its own object at start, or does nothing
 * without one.
 */
#include "shell/panels/version_text_controller.h"

#include <string>

#include "engine/game_object.h"
#include "engine/ui/ui_text.h"
#include "platform/version.h"

namespace volley {

void VersionTextController::OnStart() {
    if (auto label = Object().GetComponent<platform::UiText>()) label->text = std::string(platform::VersionString());
}

}  // namespace volley

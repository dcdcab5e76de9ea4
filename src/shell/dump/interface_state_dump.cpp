/*
 * Gathers what the interface shows from the world, the toast widget and the clock into the
 * caller's JSON object, writing every key even when there is nothing to list.
 */
#include "shell/dump/interface_state_dump.h"

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_shown_buttons.h"
#include "widgets/toast.h"

namespace volley::shell {

void AddInterfaceState(nlohmann::json& state, platform::Engine& engine) {
    state["buttons"] = platform::ShownButtonIds(engine.GetWorld());
    // Made an object at once, so that a screen without buttons gives {} and not null.
    nlohmann::json rects = nlohmann::json::object();
    for (const platform::ShownButton& shown : platform::ShownButtons(engine.GetWorld())) {
        // Keyed by id: of two shown buttons with one id, the later rectangle stays.
        rects[shown.id] = platform::WindowRect(shown);
    }
    state["buttonRects"] = rects;
    state["panels"] = platform::OpenPanels(engine.GetWorld());
    state["toasts"] = Toast::instance ? Toast::instance->shownMessages : std::vector<std::string>{};
    const auto& holders = engine.Clock().Holders();
    state["clockHolders"] = std::vector<std::string>(holders.begin(), holders.end());
}

}  // namespace volley::shell

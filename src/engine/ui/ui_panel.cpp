/*
 * Collects the names of the enabled, named panels FindAll returns and sorts them; a name shared by
 * two panels appears twice.
 */
#include "engine/ui/ui_panel.h"

#include <algorithm>

#include "engine/world.h"

namespace volley::platform {

std::vector<std::string> OpenPanels(const World& world) {
    std::vector<std::string> names;
    for (const Ref<UiPanel>& panel : world.FindAll<UiPanel>()) {
        if (panel->Enabled() && !panel->name.empty()) names.push_back(panel->name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace volley::platform

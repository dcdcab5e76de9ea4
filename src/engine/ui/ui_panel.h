#pragma once

#include <string>
#include <vector>

#include "engine/component.h"

namespace volley::platform {

class World;

// Names the root of a panel, so scripts and --dump-state can say which
// panels are open: a panel is open while its object is shown.
class UiPanel : public Behaviour<UiPanel> {
public:
    std::string name;
};

// The names of the panels shown now, sorted.
std::vector<std::string> OpenPanels(const World& world);

}  // namespace volley::platform

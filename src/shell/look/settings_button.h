#pragma once

#include "engine/component.h"

namespace volley {

// A button that opens and closes one panel.
class SettingsButton : public platform::Behaviour<SettingsButton> {
public:
    platform::ObjectRef holder;
    void MapHandles(const platform::CloneMap& map) override { map(holder); }

    void ChangeState();
};

}  // namespace volley

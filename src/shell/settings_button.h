#pragma once

#include "platform/engine/component.h"

namespace volley {

// A button that opens and closes one panel.
class SettingsButton : public platform::Behaviour<SettingsButton> {
public:
    platform::ObjectRef holder;

    void ChangeState();
};

}  // namespace volley

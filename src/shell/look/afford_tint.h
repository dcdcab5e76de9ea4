#pragma once

#include <functional>

#include "engine/component.h"

namespace volley::shell {

// Colours the button it sits on every frame: orange while its purchase would
// go through, gray while it would not.
class AffordTint : public platform::Behaviour<AffordTint> {
public:
    std::function<bool()> canBuy;

    void OnFrame() override;
};

}  // namespace volley::shell

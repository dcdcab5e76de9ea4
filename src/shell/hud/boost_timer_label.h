#pragma once

#include <string>

#include "engine/component.h"

namespace volley::platform {
class UiText;
}  // namespace volley::platform

namespace volley::shell {

// Shows the whole seconds left of a timed boost while it is in force, and
// hides its pill otherwise.
class BoostTimerLabel : public platform::Behaviour<BoostTimerLabel> {
public:
    enum class Timer { PentaEarnings, TapBooster };

    Timer timer = Timer::PentaEarnings;
    std::string caption;  // before the seconds
    platform::ObjectRef pill;
    platform::Ref<platform::UiText> label;
    void MapHandles(const platform::CloneMap& map) override { map(pill, label); }

    void OnFrame() override;
};

}  // namespace volley::shell

#pragma once

#include <functional>
#include <vector>

#include "engine/component.h"
#include "platform/input/pointer_state.h"

namespace volley::platform {
class World;
}

namespace volley::shell {

// Fits a scene again when its screen changes size (a window resized or
// maximised, a phone turned, a browser tab resized): each step a builder
// left places again what it placed by the screen's shape, at once and in
// place, so play, open panels and the clock go on untouched.
class ScreenRefit : public platform::Behaviour<ScreenRefit> {
public:
    using Step = std::function<void(platform::ScreenSize)>;
    std::vector<Step> steps;

    void OnStart() override;
    void OnFrame() override;

private:
    platform::ScreenSize fittedFor_;
};

// Adds a step to the scene's refit, made with the first step.
void RefitOnResize(platform::World& world, ScreenRefit::Step step);

}  // namespace volley::shell

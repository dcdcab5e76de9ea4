/*
 * Compares the screen size each frame with the last one fitted and, when it differs, runs the
 * registered steps in the order they were added; the size found at start triggers none of them.
 */
#include "shell/screen/screen_refit.h"

#include "engine/game_object.h"
#include "engine/world.h"

namespace volley::shell {

void ScreenRefit::OnStart() { fittedFor_ = platform::Pointer::Screen(); }

void ScreenRefit::OnFrame() {
    const platform::ScreenSize screen = platform::Pointer::Screen();
    if (screen == fittedFor_) return;
    fittedFor_ = screen;
    for (const Step& step : steps) step(screen);
}

void RefitOnResize(platform::World& world, ScreenRefit::Step step) {
    platform::Ref<ScreenRefit> refit = world.FindFirst<ScreenRefit>(true);
    if (!refit) refit = world.CreateObject("Screen Refit")->AddComponent<ScreenRefit>();
    refit->steps.push_back(std::move(step));
}

}  // namespace volley::shell

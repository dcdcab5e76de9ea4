/*
 * Queues pointer steps and plays them back one per frame. Hold, Tap, Click and Rest append to the
 * plan, so gestures asked for together run in that order; Next takes the front step and applies it
 * to a pointer state kept between frames.
 */
#include "autoplay/finger.h"

namespace volley::autoplay {

void Finger::Hold(platform::Vec2 at, int frames) {
    plan_.push_back({Step::Down, at});
    // Starts at 1 because Down is the first held frame: 3 frames queue Down, Stay, Stay, Up.
    for (int i = 1; i < frames; ++i) plan_.push_back({Step::Stay, at});
    plan_.push_back({Step::Up, at});
}

void Finger::Tap(platform::Vec2 at) {
    plan_.push_back({Step::Down, at});
    plan_.push_back({Step::Up, at});
}

void Finger::Click(platform::Vec2 at) { plan_.push_back({Step::Click, at}); }

void Finger::Rest(int frames) {
    for (int i = 0; i < frames; ++i) plan_.push_back({Step::Rest, {}});
}

platform::PointerState Finger::Next() {
    // These flags mark a single frame, so they are cleared even when the plan is empty; held and
    // position carry over.
    state_.pressedThisFrame = false;
    state_.releasedThisFrame = false;
    if (plan_.empty()) return state_;
    const Planned planned = plan_.front();
    plan_.pop_front();
    switch (planned.step) {
        case Step::Down:
            state_.pressedThisFrame = !state_.held;
            state_.held = true;
            state_.position = planned.at;
            break;
        case Step::Stay: state_.position = planned.at; break;
        case Step::Up:
            state_.releasedThisFrame = state_.held;
            state_.held = false;
            break;
        case Step::Click:
            state_.position = planned.at;
            state_.pressedThisFrame = true;
            state_.releasedThisFrame = true;
            state_.held = false;
            break;
        case Step::Rest: break;
    }
    return state_;
}

}  // namespace volley::autoplay

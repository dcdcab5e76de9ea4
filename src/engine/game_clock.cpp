/*
 * Turns the real length of each frame into game time and then into a whole number of fixed steps,
 * and keeps the sorted names that freeze the clock. BeginFrame has to run before PlanPhysics,
 * which spends that frame's game time and stores the remainder for the next one. While a name is
 * held, real time and the frame count go on but game time gains nothing.
 */
#include "engine/game_clock.h"

#include <algorithm>
#include <cmath>

namespace volley::platform {

FixedStepPlan PlanFixedSteps(double accumulator, double scaledFrameSeconds, const FixedStepRules& rules) {
    FixedStepPlan plan;
    double available = accumulator + std::max(0.0, scaledFrameSeconds);
    // A tiny tolerance keeps 1/60 s frames from landing just short of a step.
    const double epsilon = 1e-9;
    // With steps of 1/60 s, 0.01 s carried over and a frame of 0.03 s give 2 steps, about 0.0067 s
    // left and an interpolation of 0.4.
    int steps = static_cast<int>(std::floor((available + epsilon) / rules.step));
    if (steps > rules.maxSteps) {
        steps = rules.maxSteps;
        available = steps * rules.step;  // the time beyond the cap is dropped
    }
    plan.steps = steps;
    // A step granted by the tolerance can leave a tiny negative remainder, which becomes 0.
    plan.accumulator = std::max(0.0, available - steps * rules.step);
    plan.interpolation = static_cast<float>(std::clamp(plan.accumulator / rules.step, 0.0, 1.0));
    return plan;
}

namespace {

// Compared as views: clang cannot pick between string and view comparisons here.
template <class Holders>
auto Place(Holders& holders, std::string_view holder) {
    return std::lower_bound(holders.begin(), holders.end(), holder,
                            [](std::string_view held, std::string_view name) { return held < name; });
}

bool Names(const std::string& held, std::string_view holder) { return std::string_view(held) == holder; }

}  // namespace

void GameClock::Hold(std::string_view holder) {
    auto place = Place(holders_, holder);
    // The place found serves both as the duplicate test and as the insertion point that keeps the
    // list sorted for the binary search.
    if (place == holders_.end() || !Names(*place, holder)) holders_.emplace(place, holder);
}

void GameClock::Release(std::string_view holder) {
    auto place = Place(holders_, holder);
    if (place != holders_.end() && Names(*place, holder)) holders_.erase(place);
}

bool GameClock::IsHeldBy(std::string_view holder) const {
    auto place = Place(holders_, holder);
    return place != holders_.end() && Names(*place, holder);
}

void GameClock::BeginFrame(double realSeconds) {
    realSeconds = std::max(0.0, realSeconds);
    realTime_ += realSeconds;
    // A 0.5 s hitch adds 0.5 s to real time, but at scale 1 only 0.1 s to game time.
    unscaledDelta_ = std::min(realSeconds, rules_.maxFrameSeconds);
    deltaTime_ = unscaledDelta_ * TimeScale();
    gameTime_ += deltaTime_;
    ++frameCount_;
}

FixedStepPlan GameClock::PlanPhysics() {
    FixedStepPlan plan = PlanFixedSteps(accumulator_, deltaTime_, rules_);
    accumulator_ = plan.accumulator;
    interpolation_ = plan.interpolation;
    return plan;
}

}  // namespace volley::platform

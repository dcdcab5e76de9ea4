#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace volley::platform {

// How many fixed physics steps one frame runs.
struct FixedStepPlan {
    int steps = 0;
    double accumulator = 0;  // time carried into the next frame, below one step
    float interpolation = 0;  // accumulator / step: how far drawing runs ahead of the last step
};

struct FixedStepRules {
    // 60 steps a second: fast balls move under a tenth of their radius a step
    // at top speed, and the steps line up with 60 Hz displays.
    double step = 1.0 / 60.0;
    // A frame longer than this (a hitch, a debugger stop) is cut short, so the
    // game slows down instead of jumping.
    double maxFrameSeconds = 0.1;
    // Never more steps than this in one frame, or a slow machine falls ever
    // further behind; the extra time is dropped.
    int maxSteps = 8;
};

// Pure: scaledFrameSeconds is the frame's game time (after the clamp and the
// time scale); the accumulator carries leftover time between frames.
FixedStepPlan PlanFixedSteps(double accumulator, double scaledFrameSeconds, const FixedStepRules& rules);

// Frame times add up in floating point, and delays are often floats (0.3f is
// 0.30000001): 18 frames of 1/60 s must make 0.3 s. Every wait of seconds,
// routine or delayed call, counts as done within this much of its length.
inline constexpr double kWaitTolerance = 1e-6;

// Whether `seconds` have passed from `since` to `now`, within the tolerance.
inline bool HasWaited(double since, double now, double seconds) { return now - since + kWaitTolerance >= seconds; }

// Game time (scaled) and real time, advanced once per frame.
//
// Everything that freezes play holds the clock under its own name (a panel,
// a playing advert); the clock runs again only once nobody holds it, so one
// holder letting go never unfreezes what another still freezes. A scene that
// starts begins with no holders.
class GameClock {
public:
    void BeginFrame(double realSeconds);
    FixedStepPlan PlanPhysics();

    float DeltaTime() const { return static_cast<float>(deltaTime_); }
    float UnscaledDeltaTime() const { return static_cast<float>(unscaledDelta_); }
    float FixedDeltaTime() const { return static_cast<float>(rules_.step); }
    double GameTime() const { return gameTime_; }
    double RealTime() const { return realTime_; }
    // 0 while anyone holds the clock, else the running scale.
    float TimeScale() const { return holders_.empty() ? timeScale_ : 0; }
    // The scale while nobody holds the clock (1 unless the platform or a
    // test slows it); game code freezes through Hold, never through this.
    float RunningScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }

    // Holding twice under one name is one hold; releasing a name not held does nothing.
    void Hold(std::string_view holder);
    void Release(std::string_view holder);
    bool IsHeldBy(std::string_view holder) const;
    bool IsHeld() const { return !holders_.empty(); }
    // In order of their names.
    const std::vector<std::string>& Holders() const { return holders_; }
    void ReleaseAll() { holders_.clear(); }
    int TargetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int rate) { targetFrameRate_ = rate; }
    int64_t FrameCount() const { return frameCount_; }
    float Interpolation() const { return interpolation_; }

private:
    FixedStepRules rules_;
    double deltaTime_ = 0;
    double unscaledDelta_ = 0;
    double gameTime_ = 0;
    double realTime_ = 0;
    double accumulator_ = 0;
    float interpolation_ = 0;
    float timeScale_ = 1;
    // A sorted list: holding and letting go every few frames (a level-up
    // closed at once) reuses its storage.
    std::vector<std::string> holders_;
    int targetFrameRate_ = 60;
    int64_t frameCount_ = 0;
};

}  // namespace volley::platform

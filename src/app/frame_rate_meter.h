#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace volley::app {

// Frames per second of a run, measured between the ends of its first and
// last frames, so building the first scene and opening the window count for
// nothing.
class FrameRateMeter {
public:
    using Clock = std::chrono::steady_clock;

    void FrameEnded() { FrameEnded(Clock::now()); }
    void FrameEnded(Clock::time_point at);

    int64_t Frames() const { return frames_; }
    // Zero until two frames have ended.
    double FramesPerSecond() const;
    // "fps 58.3 over 600 frames"
    std::string Report() const;

private:
    int64_t frames_ = 0;
    std::optional<Clock::time_point> first_;
    Clock::time_point last_;
};

// The rate of each period of a run while it lasts, for a run with no last
// frame (a page a player plays with ?fps=1).
class PeriodicFrameRate {
public:
    using Clock = FrameRateMeter::Clock;

    explicit PeriodicFrameRate(double periodSeconds) : period_(periodSeconds) {}

    // The period's report once a frame ends it: "fps 59.8 over 299 frames".
    std::optional<std::string> FrameEnded(Clock::time_point at);

private:
    double period_;
    FrameRateMeter meter_;
    std::optional<Clock::time_point> start_;
};

}  // namespace volley::app

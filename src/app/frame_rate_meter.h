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

}  // namespace volley::app

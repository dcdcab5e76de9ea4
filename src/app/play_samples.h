#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace volley::app {

// The progress of a run as CSV, one row at the start and one every game
// minute after: what balancing tools read. The columns are named in the
// first line; a field the state does not have yet is written as 0. The last
// columns tell what the run costs: resident memory, the live heap, and the
// processor time of its frames since the row before, with the costliest
// frames of the minute by their number in the run ("frame:micros", costliest
// first), so two runs of the same seed can be compared frame by frame.
class PlaySamples {
public:
    static constexpr double kEverySeconds = 60;
    static constexpr size_t kCostlyFrames = 16;

    // `state` gives the live state as --dump-state prints it: one JSON object.
    // `notFrameSeconds`, when given, counts processor seconds spent inside
    // frames on something other than the game (the bot's thinking), which
    // the frame costs leave out.
    PlaySamples(const std::filesystem::path& file, std::function<std::string()> state,
                std::function<double()> notFrameSeconds = {});

    // After every frame, with the game time it has reached and the
    // processor seconds the frame took.
    void AfterFrame(double gameSeconds, double frameCpuSeconds);

private:
    void WriteRow();
    void NoteCost(double frameSeconds);

    std::ofstream out_;
    std::function<std::string()> state_;
    std::function<double()> notFrameSeconds_;
    double notFrameSecondsSoFar_ = 0;
    double nextAt_ = 0;
    // Frame costs since the last row.
    int64_t frames_ = 0;
    double frameSeconds_ = 0;
    struct FrameCost {
        int64_t frame = 0;
        double seconds = -1;  // none yet
    };
    std::array<FrameCost, kCostlyFrames> costly_{};
    int64_t frameNumber_ = 0;  // frames of the run so far
};

}  // namespace volley::app

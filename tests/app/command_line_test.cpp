#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <variant>
#include <vector>

#include "app/command_line.h"
#include "app/frame_rate_meter.h"

namespace volley::app {
namespace {

LaunchOptions Parsed(const std::vector<std::string>& args) {
    auto parsed = ParseCommandLine(args);
    EXPECT_TRUE(std::holds_alternative<LaunchOptions>(parsed)) << std::get<CommandLineError>(parsed).message;
    return std::holds_alternative<LaunchOptions>(parsed) ? std::get<LaunchOptions>(parsed) : LaunchOptions{};
}

TEST(CommandLine, ReportFpsIsAFlagOfItsOwnAndListedInTheUsage) {
    EXPECT_FALSE(Parsed({"--scene", "Game"}).reportFps);
    LaunchOptions options = Parsed({"--window", "1080x1920", "--frames", "600", "--report-fps", "--scene", "Game"});
    EXPECT_TRUE(options.reportFps);
    EXPECT_EQ(options.windowWidth, 1080);
    EXPECT_EQ(*options.frames, 600);
    EXPECT_EQ(*options.scene, "Game");
    EXPECT_NE(UsageText().find("--report-fps"), std::string::npos);
    // A flag takes no value: what follows is read as the next option.
    auto parsed = ParseCommandLine({"--report-fps", "yes"});
    ASSERT_TRUE(std::holds_alternative<CommandLineError>(parsed));
    EXPECT_EQ(std::get<CommandLineError>(parsed).message, "unknown option 'yes'");
}

TEST(FrameRateMeter, CountsFromTheEndOfTheFirstFrame) {
    using namespace std::chrono_literals;
    FrameRateMeter meter;
    const auto start = FrameRateMeter::Clock::time_point{} + 10s;
    meter.FrameEnded(start);
    EXPECT_EQ(meter.FramesPerSecond(), 0);
    meter.FrameEnded(start + 250ms);
    meter.FrameEnded(start + 500ms);
    EXPECT_DOUBLE_EQ(meter.FramesPerSecond(), 4);
    EXPECT_EQ(meter.Report(), "fps 4.0 over 3 frames");
}

}  // namespace
}  // namespace volley::app

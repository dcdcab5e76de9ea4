/*
 * Feeds argument lists straight to the parser, without starting the game, and checks the options
 * or the error message that come back. The parser returns one of the two in a variant, so good
 * input goes through Parsed, which unwraps the options, and bad input is looked at directly. The
 * last test gives the frame rate meter made-up times.
 */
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
    // The text after << is evaluated only when the check fails, so std::get does not throw on a
    // good parse.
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

TEST(CommandLine, NowSetsTheLocalClockAndAdvertsPicksTheServices) {
    const LaunchOptions plain = Parsed({});
    EXPECT_FALSE(plain.now.has_value());
    EXPECT_EQ(plain.adverts, AdvertMode::Both);
    const LaunchOptions options = Parsed({"--now", "12/18/2023 08:36:05", "--adverts", "none"});
    EXPECT_EQ(options.now, (platform::LocalDateTime{2023, 12, 18, 8, 36, 5}));
    EXPECT_EQ(options.adverts, AdvertMode::None);
    EXPECT_EQ(Parsed({"--adverts", "primary"}).adverts, AdvertMode::Primary);
    EXPECT_EQ(Parsed({"--adverts", "fallback"}).adverts, AdvertMode::Fallback);
    for (const char* option : {"--now", "--adverts"}) EXPECT_NE(UsageText().find(option), std::string::npos);

    // In order: a date in the wrong form, a day February does not have, a word that is no choice,
    // and an option left without its value.
    const std::pair<std::vector<std::string>, std::string> bad[] = {
        {{"--now", "2023-12-18 08:36:05"}, "--now needs a local time like"},
        {{"--now", "02/30/2023 08:00:00"}, "--now needs a local time like"},
        {{"--adverts", "some"}, "--adverts needs both, primary, fallback or none, not 'some'"},
        {{"--adverts"}, "--adverts needs a value"},
    };
    for (const auto& [args, message] : bad) {
        auto parsed = ParseCommandLine(args);
        ASSERT_TRUE(std::holds_alternative<CommandLineError>(parsed)) << args[0];
        // rfind from position 0 can match only at the start, so the rest of a message is free to
        // vary.
        EXPECT_EQ(std::get<CommandLineError>(parsed).message.rfind(message, 0), 0u) << std::get<CommandLineError>(parsed).message;
    }
}

TEST(FrameRateMeter, CountsFromTheEndOfTheFirstFrame) {
    using namespace std::chrono_literals;
    FrameRateMeter meter;
    const auto start = FrameRateMeter::Clock::time_point{} + 10s;
    meter.FrameEnded(start);
    EXPECT_EQ(meter.FramesPerSecond(), 0);
    meter.FrameEnded(start + 250ms);
    meter.FrameEnded(start + 500ms);
    // Frames end at 0, 250 and 500 ms: the first only starts the clock, so 2 frames in 0.5 s make
    // 4, while the report counts all 3.
    EXPECT_DOUBLE_EQ(meter.FramesPerSecond(), 4);
    EXPECT_EQ(meter.Report(), "fps 4.0 over 3 frames");
}

}  // namespace
}  // namespace volley::app

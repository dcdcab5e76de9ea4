/*
 * Checks the command-line parser, the usage text and the frame rate meters directly, without
 * starting the program. The parser returns either options or an error, and two helpers unpack one
 * side each: Parsed for lines that should be accepted, ErrorOf for the message of those that
 * should not. The meters are fed made-up time points, so their results do not depend on the
 * machine's speed.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "app/command_line.h"
#include "app/frame_rate_meter.h"
#include "engine/engine.h"
#include "shell/scene_catalog.h"

namespace volley::app {
namespace {

LaunchOptions Parsed(const std::vector<std::string>& args) {
    auto parsed = ParseCommandLine(args);
    // The message is streamed only when the check fails, so std::get is not reached while the
    // variant holds options.
    EXPECT_TRUE(std::holds_alternative<LaunchOptions>(parsed)) << std::get<CommandLineError>(parsed).message;
    // After a failure the caller gets default options, so the test goes on to its other checks
    // instead of throwing.
    return std::holds_alternative<LaunchOptions>(parsed) ? std::get<LaunchOptions>(parsed) : LaunchOptions{};
}

TEST(CommandLine, ReportFpsAndUncappedAreFlagsOfTheirOwnAndListedInTheUsage) {
    EXPECT_FALSE(Parsed({"--scene", "Game"}).reportFps);
    EXPECT_FALSE(Parsed({"--scene", "Game"}).uncapped);
    EXPECT_TRUE(Parsed({"--uncapped", "--report-fps"}).uncapped);
    EXPECT_NE(UsageText().find("--uncapped"), std::string::npos);
    LaunchOptions options = Parsed({"--window", "1080x1920", "--frames", "600", "--report-fps", "--scene", "Game"});
    EXPECT_TRUE(options.reportFps);
    EXPECT_EQ(options.windowWidth, 1080);
    EXPECT_EQ(*options.frames, 600);
    EXPECT_EQ(*options.scene, "Game");
    EXPECT_NE(UsageText().find("--report-fps"), std::string::npos);
    // A flag takes no value: what follows is read as the next option.
    auto parsed = ParseCommandLine({"--report-fps", "yes"});
    // Asserted, since std::get on the next line would throw if the variant held options.
    ASSERT_TRUE(std::holds_alternative<CommandLineError>(parsed));
    EXPECT_EQ(std::get<CommandLineError>(parsed).message, "unknown option 'yes'");
}

TEST(CommandLine, NowSetsTheLocalClockAndAdvertsPicksTheServices) {
    const LaunchOptions plain = Parsed({});
    EXPECT_FALSE(plain.now.has_value());
    EXPECT_EQ(plain.adverts, AdvertMode::Both);
    const LaunchOptions options = Parsed({"--now", "12/18/2023 08:36:05", "--adverts", "none"});
    // The month comes first in the text, while LocalDateTime takes the year first.
    EXPECT_EQ(options.now, (platform::LocalDateTime{2023, 12, 18, 8, 36, 5}));
    EXPECT_EQ(options.adverts, AdvertMode::None);
    EXPECT_EQ(Parsed({"--adverts", "primary"}).adverts, AdvertMode::Primary);
    EXPECT_EQ(Parsed({"--adverts", "fallback"}).adverts, AdvertMode::Fallback);
    for (const char* option : {"--now", "--adverts", "--content"}) EXPECT_NE(UsageText().find(option), std::string::npos);
    EXPECT_EQ(Parsed({"--content", "what-if.json"}).content, std::filesystem::path("what-if.json"));

    // The first date has its parts in another order, and the second has the right form but names a
    // day February lacks. A missing value and an empty one are separate errors.
    const std::pair<std::vector<std::string>, std::string> bad[] = {
        {{"--now", "2023-12-18 08:36:05"}, "--now needs a local time like"},
        {{"--now", "02/30/2023 08:00:00"}, "--now needs a local time like"},
        {{"--adverts", "some"}, "--adverts needs both, primary, fallback or none, not 'some'"},
        {{"--adverts"}, "--adverts needs a value"},
        {{"--content", ""}, "--content needs a file name"},
    };
    for (const auto& [args, message] : bad) {
        auto parsed = ParseCommandLine(args);
        ASSERT_TRUE(std::holds_alternative<CommandLineError>(parsed)) << args[0];
        // rfind from position 0 can match only at the start, so this tests for a prefix and leaves
        // the rest of the message free.
        EXPECT_EQ(std::get<CommandLineError>(parsed).message.rfind(message, 0), 0u) << std::get<CommandLineError>(parsed).message;
    }
}

std::string ErrorOf(const std::vector<std::string>& args) {
    auto parsed = ParseCommandLine(args);
    // A line that parses yields "no error", so a wrong expectation shows up as a readable
    // mismatch.
    return std::holds_alternative<CommandLineError>(parsed) ? std::get<CommandLineError>(parsed).message : "no error";
}

TEST(CommandLine, AnOptionThatTakesAValueNeedsOneAndDoesNotTakeTheNextOption) {
    EXPECT_EQ(ErrorOf({"--scene", "--data-dir", "X"}), "--scene needs a value");
    EXPECT_EQ(ErrorOf({"--input", "-h"}), "--input needs a value");
    // Each option is tried with another option after it and as the last word, the two ways its
    // value can be missing.
    for (const char* option : {"--data-dir", "--scene", "--frames", "--seed", "--window", "--screenshot", "--samples",
                               "--now", "--adverts", "--input", "--export-save", "--import-save"}) {
        EXPECT_EQ(ErrorOf({option, "--headless"}), std::string(option) + " needs a value");
        EXPECT_EQ(ErrorOf({"--frames", "5", option}), std::string(option) + " needs a value");
    }
    // A value that only starts with a dash is still a value.
    EXPECT_EQ(ErrorOf({"--seed", "-1"}), "--seed needs a whole number of 0 or more, not '-1'");
    EXPECT_EQ(ErrorOf({"--headless"}), "--headless needs --frames N");
    EXPECT_EQ(Parsed({"--headless", "--frames", "5"}).frames, 5);
}

TEST(CommandLine, WhatComesFromOutsideIsShownEscapedAndCut) {
    // One escape byte becomes the four visible characters \x1b, and the printable rest stays as
    // typed.
    EXPECT_EQ(ErrorOf({"--\x1b[2J"}), "unknown option '--\\x1b[2J'");
    EXPECT_EQ(ErrorOf({"\x1b]0;owned\x07"}), "unknown option '\\x1b]0;owned\\x07'");
    EXPECT_EQ(ErrorOf({"--adverts", "\n"}), "--adverts needs both, primary, fallback or none, not '\\x0a'");
    // Ten million letters must still give a message under 200 characters, so the cut has to apply
    // to option names too.
    EXPECT_LT(ErrorOf({std::string(10'000'000, 'z')}).size(), 200u);
}

TEST(CommandLine, TheHelpNamesEveryScene) {
    platform::Engine engine;
    shell::RegisterScenes(engine.Scenes());
    const std::vector<std::string> registered = engine.Scenes().Names(), named = shell::SceneNames();
    // Compared as sets, so the order of registration does not matter, but a scene missing from
    // either list does.
    EXPECT_EQ(std::set<std::string>(registered.begin(), registered.end()),
              std::set<std::string>(named.begin(), named.end()));
    EXPECT_NE(UsageText().find("start in scene NAME: Menu (the default), Game"), std::string::npos) << UsageText();
}

TEST(CommandLine, TheHelpSaysHowAnInputScriptIsRead) {
    // The fourth phrase spans a line break with its indentation, so rewrapping the usage text
    // means changing it here.
    for (const char* words : {"bottom-left corner of the window", "whole pixels", "in frame order",
                              "lines starting\n                     with # are skipped", "CRLF"}) {
        EXPECT_NE(UsageText().find(words), std::string::npos) << words;
    }
}

TEST(FrameRateMeter, CountsFromTheEndOfTheFirstFrame) {
    using namespace std::chrono_literals;
    FrameRateMeter meter;
    const auto start = FrameRateMeter::Clock::time_point{} + 10s;
    meter.FrameEnded(start);
    // One frame end only marks the start; with no time elapsed yet the rate is 0.
    EXPECT_EQ(meter.FramesPerSecond(), 0);
    meter.FrameEnded(start + 250ms);
    meter.FrameEnded(start + 500ms);
    // Two frames ended in the 0.5 s after the first, which makes 4 a second, while the report
    // below counts all three.
    EXPECT_DOUBLE_EQ(meter.FramesPerSecond(), 4);
    EXPECT_EQ(meter.Report(), "fps 4.0 over 3 frames");
}

TEST(PeriodicFrameRate, ReportsEachPeriodsOwnRateOnceItIsOver) {
    using namespace std::chrono_literals;
    PeriodicFrameRate rate(5);
    auto at = FrameRateMeter::Clock::time_point{} + 100s;
    std::vector<std::string> reports;
    // 50 frames a second for 5 s, then 25 a second for 5 s.
    for (int frame = 0; frame <= 250; ++frame, at += 20ms) {
        if (auto report = rate.FrameEnded(at)) reports.push_back(*report);
    }
    // The loop moved the time on once more after its last frame. Stepping back puts it on that
    // frame's end, so the next gap is exactly 40 ms.
    at -= 20ms;
    for (int frame = 1; frame <= 125; ++frame) {
        if (auto report = rate.FrameEnded(at + frame * 40ms)) reports.push_back(*report);
    }
    // Frames 0 to 250 span 250 gaps of 20 ms, or 5 s, hence 50.0 over 251 frames. The frame that
    // closes this period also opens the next, so 125 gaps of 40 ms give 25.0 over 126.
    EXPECT_EQ(reports, (std::vector<std::string>{"fps 50.0 over 251 frames", "fps 25.0 over 126 frames"}));
}

}  // namespace
}  // namespace volley::app

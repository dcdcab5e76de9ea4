/*
 * Plays a short headless game that writes samples, then runs the Python report on them and looks
 * for expected phrases in its output. The summary, the comparison of two runs and the case of no
 * samples are covered. The game and the script meet only through files in a temporary folder.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/command_run.h"
#include "support/temp_folder.h"

// The balancing report reads the samples files the game writes: a column the
// game adds must not leave the report with nothing to read.
namespace volley::app {
namespace {

namespace fs = std::filesystem;

class BalanceReport : public ::testing::Test {
protected:
    test_support::TempFolder temp{"volley-balance"};
    // Declared after temp, since members are initialised in order and this one reads it.
    const fs::path folder = temp.Path();

    void SetUp() override {
        // A skip in SetUp also keeps the test body from running, so a machine without Python
        // reports a skip, not a failure.
        if (std::system("python3 --version >/dev/null 2>&1") != 0) GTEST_SKIP() << "python3 is not installed";
        fs::create_directories(folder / "data");
    }

    // Its errors are told in its output.
    testing::CommandRun Report(const std::string& mode) {
        return testing::RunCommand("python3 '" VOLLEY_SOURCE_DIR "/scripts/balance_report.py' " + mode + " '" +
                                       folder.string() + "' 1 0.05 0 active 2>&1",
                                   folder);
    }
};

TEST_F(BalanceReport, SummarisesTheSamplesAGameWrites) {
    // At 60 frames a second, 10800 frames are three game minutes.
    const std::string play = std::string("'").append(VOLLEY_BINARY) +
                             "' --headless --scene Game --autoplay --seed 1 --frames 10800 --samples '" +
                             (folder / "game-1.csv").string() + "' --data-dir '" + (folder / "data").string() +
                             "' >/dev/null 2>&1";
    // An assertion, because without the samples file the checks below would only repeat this
    // failure.
    ASSERT_EQ(std::system(play.c_str()), 0) << play;

    const testing::CommandRun summary = Report("summary");
    EXPECT_TRUE(summary.Succeeded()) << summary.out;
    for (const char* line : {"1 active games", "final level", "boss waves per game: met 1, boss destroyed 1",
                             "panels, ", "failing waves", "finding: largest sources of income: ",
                             "warning: target missed: active reaches level 30 never"}) {
        EXPECT_NE(summary.out.find(line), std::string::npos) << line << "\n" << summary.out;
    }

    // The same run against itself: every figure twice, side by side.
    const testing::CommandRun compare = testing::RunCommand(
        "python3 '" VOLLEY_SOURCE_DIR "/scripts/balance_report.py' compare '" + folder.string() + "' '" +
            folder.string() + "' '" + (folder / "compare").string() + "' 2>&1",
        folder);
    EXPECT_TRUE(compare.Succeeded()) << compare.out;
    EXPECT_NE(compare.out.find("final level"), std::string::npos) << compare.out;
    // The plots are checked only where gnuplot is installed; the text comparison above is checked
    // either way.
    if (std::system("gnuplot --version >/dev/null 2>&1") == 0) {
        for (const char* plot : {"level.png", "money.png", "gameovers.png", "bosses.png"}) {
            EXPECT_TRUE(fs::exists(folder / "compare" / plot)) << plot;
        }
    }
}

// SetUp makes only the data folder and no game is run here, so the report finds no samples.
TEST_F(BalanceReport, SaysSoWhenNoGameWroteAnything) {
    const testing::CommandRun summary = Report("summary");
    EXPECT_FALSE(summary.Succeeded()) << "an empty run is not a report";
    EXPECT_NE(summary.out.find("no game wrote any progress"), std::string::npos) << summary.out;
}

}  // namespace
}  // namespace volley::app

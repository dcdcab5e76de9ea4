#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "app/command_run.h"
#include "support/case_names.h"
#include "support/temp_folder.h"

// What scripts/soak judges its runs by, read from samples written here: the
// live heap may grow at most 256 KB once play has warmed up, measured from a
// run's first game hour, or its first third when it is shorter than three.
namespace volley::app {
namespace {

namespace fs = std::filesystem;

struct HeapCase {
    std::string what;
    int minutes;                          // game minutes the run played
    std::function<long(int)> heapAtMinute;  // KB; 0 where the system does not tell
    bool passes;
    std::string told;  // printed either way
};

// Steady costs and play, so only the heap can fail the run.
void WriteRun(const fs::path& file, const HeapCase& run) {
    std::ofstream out(file);
    out << "seconds,level,rssKB,heapKB,frameMicros,worstFrameMicros,costlyFrames\n";
    for (int minute = 0; minute <= run.minutes; ++minute) {
        out << minute * 60 << ",1,16000," << run.heapAtMinute(minute) << ",10,12," << minute * 3600 << ":12\n";
    }
}

class SoakCheck : public ::testing::TestWithParam<HeapCase> {
protected:
    test_support::TempFolder temp{"volley-soak-check"};

    void SetUp() override {
        if (std::system("python3 --version >/dev/null 2>&1") != 0) GTEST_SKIP() << "python3 is not installed";
    }
};

TEST_P(SoakCheck, JudgesTheLiveHeapOnceWarm) {
    const HeapCase& run = GetParam();
    const fs::path out = temp.Path();
    for (const char* name : {"first", "first-twin", "second", "second-twin"}) WriteRun(out / (std::string(name) + ".csv"), run);
    std::ofstream(out / "saved.json") << R"({"integrity": "ok", "values": {"CURRENT_LEVEL": 1}})";
    std::ofstream(out / "restart.json") << R"({"level": 1})";

    const testing::CommandRun check =
        testing::RunCommand("python3 '" VOLLEY_SOURCE_DIR "/scripts/soak_check.py' '" + out.string() + "' 2>&1", out);
    EXPECT_EQ(check.Succeeded(), run.passes) << check.out;
    EXPECT_NE(check.out.find(run.told), std::string::npos) << check.out;
}

constexpr int kTwelveHours = 12 * 60;

INSTANTIATE_TEST_SUITE_P(
    Runs, SoakCheck,
    ::testing::Values(
        HeapCase{"flat for twelve hours", kTwelveHours, [](int) { return 2400L; }, true,
                 "first run 2400 KB at game minute 60, 2400 KB at minute 720 (+0 KB)"},
        HeapCase{"up 300 KB after the first hour", kTwelveHours, [](int m) { return 2400L + (m >= 60 ? 300L * (m - 60) / 660 : 0); },
                 false, "the live heap grew 300 KB, from 2400 KB at game minute 60 to 2700 KB at game minute 720"},
        HeapCase{"up 250 KB after the first hour", kTwelveHours, [](int m) { return 2400L + (m >= 60 ? 250L * (m - 60) / 660 : 0); },
                 true, "(+250 KB)"},
        HeapCase{"warming up in the first hour", kTwelveHours, [](int m) { return m < 60 ? 1600L + 13L * m : 2380L; }, true,
                 "first run 2380 KB at game minute 60"},
        HeapCase{"five minutes up 300 KB after the first third", 5, [](int m) { return m < 2 ? 2000L : 2300L + 100L * (m - 2); }, false,
                 "the live heap grew 300 KB, from 2300 KB at game minute 2 to 2600 KB at game minute 5"},
        HeapCase{"five minutes warming in the first third", 5, [](int m) { return m < 2 ? 1600L + 400L * m : 2400L; }, true,
                 "first run 2400 KB at game minute 2, 2400 KB at minute 5 (+0 KB)"},
        HeapCase{"a system that does not tell the heap", kTwelveHours, [](int) { return 0L; }, true,
                 "live heap not told by this system"}),
    case_names::ByWhat{});

}  // namespace
}  // namespace volley::app

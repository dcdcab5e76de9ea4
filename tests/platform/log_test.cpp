/*
 * Checks where log lines end up: in the file, in a LogTap, on stderr and in Log::LastLine. One
 * test writes from several threads at once and compares what the tap and the file received; the
 * others look at the error mark, the tap's lifetime and quiet lines. Echo and the open file are
 * shared by the process, so each test puts back what it changed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/log.h"
#include "support/temp_folder.h"

namespace volley::platform {
namespace {

// The store's thread, the services' threads and the game thread all write:
// every line arrives whole, none is lost, each writer's stay in order.
TEST(Log, LinesFromManyThreadsArriveWholeAndInEachWritersOrder) {
    constexpr int kThreads = 6;
    constexpr int kEach = 300;
    test_support::TempFolder folder("volley-log");
    Log::SetEcho(false);
    Log::OpenFile(folder.Path());
    // The tap is made before the threads start, so it misses none of their lines.
    LogTap tap;
    std::vector<std::thread> writers;
    for (int t = 0; t < kThreads; ++t) {
        writers.emplace_back([t] {
            for (int i = 0; i < kEach; ++i) {
                Log::Line("writer " + std::to_string(t) + " line " + std::to_string(i) + " " + std::string(40, 'x'));
            }
        });
    }
    for (std::thread& writer : writers) writer.join();
    // The writers are joined first, so their last lines are in before the file is closed and read
    // back.
    Log::CloseFile();
    Log::SetEcho(true);

    std::ifstream file(folder.Path() / "volley.log");
    std::vector<std::string> fromFile;
    for (std::string line; std::getline(file, line);) fromFile.push_back(line);
    for (const std::vector<std::string>& lines : {tap.Lines(), fromFile}) {
        // Six writers of 300 lines make 1800; a lost or a split line would change the count.
        ASSERT_EQ(lines.size(), size_t{kThreads} * kEach);
        std::vector<int> next(kThreads, 0);
        for (const std::string& line : lines) {
            int writer = -1, index = -1;
            char tail[64] = {};
            // The width 63 leaves room for the terminating zero in tail. It is wider than the 40
            // letters, so a line with more run onto it shows as well.
            ASSERT_EQ(std::sscanf(line.c_str(), "writer %d line %d %63s", &writer, &index, tail), 3) << line;
            ASSERT_EQ(std::string(tail), std::string(40, 'x')) << "a line was cut: " << line;
            // Holds the index each writer should show next. Lines of different writers may mix
            // freely, but each writer's own must count up from 0.
            ASSERT_EQ(index, next[static_cast<size_t>(writer)]++) << line;
        }
    }
}

TEST(Log, ErrorLinesCarryTheirMarkAndTheTapStopsWithItsLife) {
    Log::SetEcho(false);
    std::vector<std::string> seen;
    {
        LogTap tap;
        Log::Line("plain");
        Log::Error("broken");
        // Copied while the tap is alive, as it ends with this block.
        seen = tap.Lines();
    }
    Log::Line("after");
    Log::SetEcho(true);
    EXPECT_EQ(seen, (std::vector<std::string>{"plain", "ERROR: broken"}));
    EXPECT_EQ(Log::LastLine(), "after");
}

// Routine lines every few seconds stay out of the terminal but not out of the file.
TEST(Log, QuietLinesGoToTheFileAndTheTapsButNeverToStderr) {
    test_support::TempFolder folder("volley-log");
    Log::OpenFile(folder.Path());
    std::vector<std::string> seen;
    ::testing::internal::CaptureStderr();
    {
        LogTap tap;
        Log::Quiet("routine");
        Log::Line("plain");
        seen = tap.Lines();
    }
    const std::string echoed = ::testing::internal::GetCapturedStderr();
    Log::CloseFile();

    EXPECT_EQ(echoed, "plain\n");
    EXPECT_EQ(seen, (std::vector<std::string>{"routine", "plain"}));
    std::ifstream file(folder.Path() / "volley.log");
    std::vector<std::string> fromFile;
    for (std::string line; std::getline(file, line);) fromFile.push_back(line);
    EXPECT_EQ(fromFile, (std::vector<std::string>{"routine", "plain"}));
}

}  // namespace
}  // namespace volley::platform

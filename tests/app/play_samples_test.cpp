#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/play_samples.h"

namespace volley::app {
namespace {

// The rows of a samples file, each split at its commas.
std::vector<std::vector<std::string>> Rows(const std::filesystem::path& file) {
    std::vector<std::vector<std::string>> rows;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> cells;
        std::stringstream split(line);
        for (std::string cell; std::getline(split, cell, ',');) cells.push_back(cell);
        if (!line.empty() && line.back() == ',') cells.emplace_back();
        rows.push_back(cells);
    }
    return rows;
}

// A row's cell under the named column of the first line.
std::string Cell(const std::vector<std::vector<std::string>>& rows, size_t row, const std::string& column) {
    const std::vector<std::string>& names = rows.at(0);
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i] == column) return i < rows.at(row).size() ? rows[row][i] : "";
    }
    ADD_FAILURE() << "no column " << column;
    return "";
}

// Each minute's row names its costliest frames by their number in the run,
// costliest first, at most sixteen; a frame of an earlier minute never shows
// again, and the worst and mean cost cover only the minute.
TEST(PlaySamples, EachMinuteNamesItsCostliestFramesByNumber) {
    const std::filesystem::path file = std::filesystem::path(::testing::TempDir()) / "samples.csv";
    double seconds = 0;
    {
        PlaySamples samples(file, [&] { return "{\"playSeconds\": " + std::to_string(seconds) + "}"; });
        auto frame = [&](double micros) {
            seconds += 1.0 / 60.0;
            samples.AfterFrame(seconds, micros * 1e-6);
        };
        frame(900);  // frame 1: the first row, alone
        // The first minute: frames 2 to 3601, every 180th costly, the later the costlier.
        for (int i = 2; i <= 3601; ++i) frame(i % 180 == 0 ? 100.0 + i / 36 : 20);
        // The second minute: only three frames stand out, one of them less than the first minute's.
        for (int i = 3602; i <= 7201; ++i) frame(i == 4000 ? 500 : i == 5000 ? 60 : i == 6000 ? 80 : 10);
    }
    const auto rows = Rows(file);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(Cell(rows, 1, "costlyFrames"), "1:900");
    std::string costliest;
    for (int i = 3600; i >= 900; i -= 180) costliest += std::to_string(i) + ":" + std::to_string(100 + i / 36) + (i > 900 ? " " : "");
    EXPECT_EQ(Cell(rows, 2, "costlyFrames"), costliest) << "the sixteen costliest, costliest first";
    EXPECT_EQ(Cell(rows, 2, "worstFrameMicros"), "200");
    const std::string second = Cell(rows, 3, "costlyFrames");
    EXPECT_EQ(second.substr(0, 24), "4000:500 6000:80 5000:60") << second;
    EXPECT_EQ(Cell(rows, 3, "worstFrameMicros"), "500");
    EXPECT_EQ(Cell(rows, 3, "frameMicros"), "10");
}

// The heap column follows what the process holds: four megabytes taken
// between two rows, and still held, show in the second; given back, they
// leave the third.
TEST(PlaySamples, EachRowTellsTheLiveHeap) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizer's allocator keeps its own books";
#endif
    const std::filesystem::path file = std::filesystem::path(::testing::TempDir()) / "heap.csv";
    constexpr size_t kHeld = 4 << 20;
    {
        PlaySamples samples(file, [] { return std::string("{}"); });
        samples.AfterFrame(0.01, 1e-5);  // the first row
        samples.AfterFrame(60, 1e-5);
        auto held = std::make_unique<char[]>(kHeld);
        held[kHeld - 1] = 1;
        samples.AfterFrame(120, 1e-5);
        held.reset();
        samples.AfterFrame(180, 1e-5);
    }
    const auto rows = Rows(file);
    ASSERT_EQ(rows.size(), 5u);
    const long before = std::stol(Cell(rows, 2, "heapKB")), holding = std::stol(Cell(rows, 3, "heapKB")),
               after = std::stol(Cell(rows, 4, "heapKB"));
    EXPECT_GT(before, 0);
    EXPECT_GE(holding - before, 4000) << before << " KB, then " << holding << " KB";
    EXPECT_LT(after - before, 1000) << before << " KB, then " << after << " KB";
}

}  // namespace
}  // namespace volley::app

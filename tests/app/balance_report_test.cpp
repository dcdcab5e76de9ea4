#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

// The balancing report reads the samples files the game writes: a column the
// game adds must not leave the report with nothing to read.
namespace volley::app {
namespace {

namespace fs = std::filesystem;

struct CommandRun {
    int status = -1;
    std::string output;
    bool Succeeded() const { return WIFEXITED(status) && WEXITSTATUS(status) == 0; }
};

CommandRun RunCommand(const std::string& command) {
    CommandRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    std::array<char, 4096> chunk{};
    while (std::fgets(chunk.data(), int(chunk.size()), pipe) != nullptr) run.output += chunk.data();
    run.status = ::pclose(pipe);
    return run;
}

class BalanceReport : public ::testing::Test {
protected:
    fs::path folder = fs::path(::testing::TempDir()) / ("volley-balance-" + std::to_string(::getpid()));

    void SetUp() override {
        if (std::system("python3 --version >/dev/null 2>&1") != 0) GTEST_SKIP() << "python3 is not installed";
        fs::remove_all(folder);
        fs::create_directories(folder / "data");
    }
    void TearDown() override { fs::remove_all(folder); }

    CommandRun Report(const std::string& mode) {
        return RunCommand("python3 '" VOLLEY_SOURCE_DIR "/scripts/balance_report.py' " + mode + " '" +
                          folder.string() + "' 1 0.05 0 active 2>&1");
    }
};

TEST_F(BalanceReport, SummarisesTheSamplesAGameWrites) {
    const std::string play = std::string("'").append(VOLLEY_BINARY) +
                             "' --headless --scene Game --autoplay --seed 1 --frames 10800 --samples '" +
                             (folder / "game-1.csv").string() + "' --data-dir '" + (folder / "data").string() +
                             "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(play.c_str()), 0) << play;

    const CommandRun summary = Report("summary");
    EXPECT_TRUE(summary.Succeeded()) << summary.output;
    EXPECT_NE(summary.output.find("1 active games"), std::string::npos) << summary.output;
    EXPECT_NE(summary.output.find("final level"), std::string::npos) << summary.output;
}

TEST_F(BalanceReport, SaysSoWhenNoGameWroteAnything) {
    const CommandRun summary = Report("summary");
    EXPECT_FALSE(summary.Succeeded()) << "an empty run is not a report";
    EXPECT_NE(summary.output.find("no game wrote any progress"), std::string::npos) << summary.output;
}

}  // namespace
}  // namespace volley::app

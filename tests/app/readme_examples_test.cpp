#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "app/command_run.h"
#include "support/temp_folder.h"

// The README's example commands, read from it as it stands, run as a new
// player types them: in one folder, in the README's order, each game run on a
// fresh data folder of its own (unless it names one with --data-dir).
namespace volley::app {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kGame = "build/release/volley";

struct Example {
    int line = 0;  // in the README, where it starts
    std::string command;
};

bool IsExample(const std::string& command) {
    return command.find(kGame) != std::string::npos || command.starts_with("printf ");
}

// The lines of the README's code blocks (indented by four spaces) that start
// the game or write the scripts it plays, with continued lines joined.
std::vector<Example> ReadmeExamples(const fs::path& readme) {
    std::ifstream in(readme);
    std::vector<Example> examples;
    std::string text;
    Example open;
    for (int number = 1; std::getline(in, text); ++number) {
        const bool continued = !open.command.empty();
        if (!continued && !text.starts_with("    ")) continue;
        if (!continued) open.line = number;
        std::string piece = text.substr(std::min(text.size(), text.find_first_not_of(' ')));
        if (piece.ends_with('\\')) {
            open.command += piece.substr(0, piece.size() - 1);
            continue;
        }
        open.command += piece;
        if (IsExample(open.command)) examples.push_back(open);
        open = {};
    }
    return examples;
}

// A run with no --frames plays until its window is closed; the test closes
// it as the player's desktop would (SDL quits on SIGTERM) once the window is
// up (its renderer logged), or after 30 s. Killed, it would fail: a run that
// does not end when asked is a fault.
bool RunsUntilClosed(const std::string& command) {
    return command.find(kGame) != std::string::npos && command.find("--frames") == std::string::npos &&
           command.find("--help") == std::string::npos;
}

std::string ClosedOnceShown(const std::string& command, const fs::path& errors) {
    return command + " & pid=$!; ( sleep 60; kill -KILL $pid ) 2>/dev/null & "
                     "for i in $(seq 150); do grep -qs '^renderer:' '" + errors.string() +
           "' && break; sleep 0.2; done; sleep 1; kill -TERM $pid; wait $pid";
}

std::string AsRun(std::string command, const fs::path& fresh, const fs::path& errors) {
    if (command.find(kGame) == std::string::npos) return command;
    const bool untilClosed = RunsUntilClosed(command);
    command.replace(command.find(kGame), kGame.size(), "'" + std::string(VOLLEY_BINARY) + "'");
    if (untilClosed) command = ClosedOnceShown(command, errors);
    // The default data folder lies under these.
    return "export HOME='" + fresh.string() + "' XDG_DATA_HOME='" + fresh.string() + "'; " + command;
}

TEST(ReadmeExamples, EveryGameCommandRunsAsWrittenOnAFreshDataFolder) {
    const std::vector<Example> examples = ReadmeExamples(fs::path(VOLLEY_SOURCE_DIR) / "README.md");
    int games = 0, scripts = 0;
    for (const Example& example : examples) (example.command.starts_with("printf ") ? scripts : games) += 1;
    // The README has lost its examples or the reader lost its way.
    ASSERT_GE(games, 6);
    ASSERT_GE(scripts, 3);

    test_support::TempFolder temp{"volley-readme"};
    const fs::path work = temp.Path() / "work", caught = temp.Path() / "caught";
    fs::create_directories(work);
    fs::create_directories(caught);
    int runs = 0;
    for (const Example& example : examples) {
        if (RunsUntilClosed(example.command) && std::getenv("DISPLAY") == nullptr) {
            std::cout << "no display: not run: " << example.command << "\n";
            continue;
        }
        const fs::path fresh = temp.Path() / ("home" + std::to_string(++runs));
        fs::create_directories(fresh);
        // RunCommand catches the errors there.
        const std::string command = AsRun(example.command, fresh, caught / "err.txt");
        const testing::CommandRun run = testing::RunCommand("cd '" + work.string() + "' && " + command, caught);
        EXPECT_EQ(run.exitCode, 0) << "README.md line " << example.line << ": " << example.command << "\n"
                                   << run.err.substr(run.err.size() > 2000 ? run.err.size() - 2000 : 0);
    }
}

}  // namespace
}  // namespace volley::app

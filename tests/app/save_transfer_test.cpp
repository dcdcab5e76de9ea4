/*
 * Runs the game binary on data folders and then opens their stores directly to compare what was
 * saved. The transfer tests fill a store, pass it through an exported code file and compare all
 * entries. The signal tests start the binary with fork and exec, because they need its process id,
 * and compare the state it prints while ending with the store it leaves. A store is opened here
 * only while no game runs on its folder: before a start, or after the run has ended.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/command_run.h"
#include "app/returning_player.h"
#include "foundations/saved_keys.h"
#include "platform/save_code.h"
#include "platform/sqlite_settings_store.h"
#include "support/temp_folder.h"

// The saved state leaving and entering a data folder: a save code in a
// file, and a run ended by a signal that keeps its last second.
namespace volley::app {
namespace {

namespace fs = std::filesystem;

class SaveTransfer : public ::testing::Test {
protected:
    test_support::TempFolder temp{"volley-transfer"};
    // Initialised from temp, so it must stay declared after it.
    const fs::path folder = temp.Path();

    testing::CommandRun Volley(const std::string& args) {
        return testing::RunCommand(std::string("'") + VOLLEY_BINARY + "' " + args, folder);
    }
    // Begins with a space so that it can be added straight to the end of other arguments.
    std::string DataDir(const char* name) { return " --data-dir '" + (folder / name).string() + "'"; }

    // The store is open only during the call, so the game can open the folder afterwards. The
    // entries are returned by value, which lets a test keep them and compare them after a later
    // run.
    platform::SavedEntries StoreIn(const char* name) {
        platform::SqliteSettingsStore store(folder / name);
        return platform::EntriesOf(store);
    }
};

TEST_F(SaveTransfer, AnExportedStateImportsIntoAnotherFolderWhole) {
    {
        platform::SqliteSettingsStore store(folder / "played");
        // Too large for 32 bits, so a path that squeezed the amount through an int would change
        // it.
        store.SetString(SavedKeys::MONEY, "98765432109876");
        store.SetInt(SavedKeys::CURRENT_LEVEL, 23);
        store.SetInt(SavedKeys::BALL_SPEED, 7);
        store.SetInt(SavedKeys::TAP_BOOSTER_COUNT, 4);
        store.SetInt("QUEST_PROGRESSION_3", 55);
        store.SetInt("IS_BOUGHT_BALL_SKIN_5", 1);
        store.SetInt(SavedKeys::ACTIVE_BALL_ID, 5);
        store.Save();
    }
    {
        platform::SqliteSettingsStore store(folder / "other");
        store.SetString(SavedKeys::MONEY, "12");
        // An entry the exported state lacks. It must be gone after the import, which shows that
        // the import replaces the state and does not merge into it.
        store.SetInt("ONLY_IN_OTHER", 1);
        store.Save();
    }
    const std::string code = (folder / "code.txt").string();
    const auto exported = Volley("--export-save '" + code + "'" + DataDir("played"));
    // The import below reads the file this run writes, so there is no point in going on without
    // it.
    ASSERT_EQ(exported.exitCode, 0) << exported.err;
    EXPECT_NE(exported.out.find("level 23, money 98.765.432.109.876"), std::string::npos) << exported.out;

    const auto imported = Volley("--import-save '" + code + "'" + DataDir("other"));
    ASSERT_EQ(imported.exitCode, 0) << imported.err;
    EXPECT_NE(imported.out.find("level 23, money 98.765.432.109.876"), std::string::npos) << imported.out;
    // No level was saved in this folder, and a missing level counts as 1.
    EXPECT_NE(imported.out.find("replacing level 1, money 12"), std::string::npos) << imported.out;
    // Compares every entry, including those saved under plain string names, so a key the code left
    // out would show.
    EXPECT_EQ(StoreIn("other"), StoreIn("played"));

    // The game itself starts from it.
    const auto run = Volley("--headless --scene Game --frames 1 --dump-state" + DataDir("other"));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const nlohmann::json state = nlohmann::json::parse(run.out);
    EXPECT_EQ(state["level"], 23);
    EXPECT_EQ(state["ballSpeedLevel"], 7);
}

TEST_F(SaveTransfer, ARefusedCodeOrFileChangesNothing) {
    {
        platform::SqliteSettingsStore store(folder / "kept");
        store.SetString(SavedKeys::MONEY, "777");
        store.Save();
    }
    const platform::SavedEntries before = StoreIn("kept");
    // Made by the real encoder, so the cut case is a proper code in everything but its last three
    // characters.
    std::string whole = platform::MakeSaveCode({{"MONEY", std::string("5")}});
    struct Case {
        const char* what;
        std::string fileText;
        const char* says;
    };
    // All three cases share an exit code, so the text in `says` checks that the refusal gives the
    // right reason.
    for (const Case& bad : {Case{"cut", whole.substr(0, whole.size() - 3), "cut short"},
                            Case{"foreign", "hello there", "not a Volley save code"},
                            Case{"empty", "", "empty"}}) {
        std::ofstream(folder / "bad.txt") << bad.fileText;
        const auto run = Volley("--import-save '" + (folder / "bad.txt").string() + "'" + DataDir("kept"));
        EXPECT_EQ(run.exitCode, 1) << bad.what;
        EXPECT_NE(run.err.find(bad.says), std::string::npos) << bad.what << ": " << run.err;
        EXPECT_NE(run.err.find("nothing was changed"), std::string::npos) << bad.what;
        // Checked after each case, so a change is reported with the input that caused it.
        EXPECT_EQ(StoreIn("kept"), before) << bad.what;
    }
    const auto missing = Volley("--import-save '" + (folder / "none.txt").string() + "'" + DataDir("kept"));
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.err.find("does not exist"), std::string::npos) << missing.err;
    EXPECT_EQ(StoreIn("kept"), before);
}

// Starts the game with `args`, waits until it plays, sends `signal` and
// returns the exit status.
int StopWithSignal(const std::vector<std::string>& args, const fs::path& samples, int signal, const fs::path& out) {
    // Forked directly, because through a shell the signal could reach the shell and not the game.
    const pid_t child = fork();
    if (child == 0) {
        const int file = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // Only standard output goes to the file; errors still appear with the test's own.
        dup2(file, STDOUT_FILENO);
        // execv needs writable pointers and a null at the end but does not change the strings.
        // They point into `args`, which outlives the call.
        std::vector<char*> argv{const_cast<char*>(VOLLEY_BINARY)};
        for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        execv(VOLLEY_BINARY, argv.data());
        _exit(127);
    }
    // The first frame's sample row: the loop runs, past start-up.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // Counts line ends. A file not yet created counts as 0, so polling can start before the game
    // has made it.
    auto rows = [&] {
        std::ifstream in(samples);
        return std::count(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>(), '\n');
    };
    // Two lines are the column names and the first row. After the deadline the signal is sent
    // anyway, so a game that hangs at start-up does not hold the test here.
    while (rows() < 2 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // Some play before the signal, so there is something to save.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    kill(child, signal);
    int status = 0;
    waitpid(child, &status, 0);
    // This is the raw wait status; the caller takes it apart with WIFEXITED and WEXITSTATUS.
    return status;
}

// The name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
struct SignalCase {
    const char* name;
    bool headless;
    int signal;
};

// SaveTransfer is already a gtest Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class SignalledRuns : public SaveTransfer, public ::testing::WithParamInterface<SignalCase> {};

// A headless run catches the signals itself; a window run has SDL turn them into a quit.
TEST_P(SignalledRuns, SaveThenPrintWhatWasAskedAndExitCleanly) {
    const SignalCase& c = GetParam();
    if (!c.headless && std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display to open a window on";
    const fs::path data = testing::ReturningPlayer(folder / "data");
    const fs::path samples = folder / "samples.csv", out = folder / "out.txt";
    // The frame count is far beyond what the test waits for, so only the signal ends the run.
    // --report-fps and --dump-state ask for the two lines read below, in that order.
    std::vector<std::string> args{"--scene", "Game", "--seed", "3", "--frames", "100000000", "--window", "270x480",
                                  "--dump-state", "--report-fps", "--samples", samples.string(),
                                  "--data-dir", data.string()};
    if (c.headless) args.insert(args.begin(), "--headless");
    const int status = StopWithSignal(args, samples, c.signal, out);
    // A process killed by the signal has no exit code to read, so this comes before the check for
    // 0.
    ASSERT_TRUE(WIFEXITED(status)) << "ended by the signal itself";
    EXPECT_EQ(WEXITSTATUS(status), 0);

    std::ifstream printed(out);
    std::string fps, stateLine;
    std::getline(printed, fps);
    std::getline(printed, stateLine);
    EXPECT_NE(fps.find("fps"), std::string::npos) << fps;
    const nlohmann::json state = nlohmann::json::parse(stateLine);
    // Shows that the signal cut the run short and that it did not simply reach its last frame.
    EXPECT_LT(state["frame"].get<int64_t>(), 100000000);

    // What the game had at its last frame is what the folder holds, the
    // level bar's count (otherwise saved every ten seconds) included.
    platform::SqliteSettingsStore store(data);
    // Compared as text, so no digit is lost in a conversion.
    EXPECT_EQ(store.GetString(SavedKeys::MONEY), state["money"].get<std::string>());
    EXPECT_EQ(store.GetInt(SavedKeys::DESTROYED_BLOCKS), state["destroyedBlocks"].get<int>());
    // The default of 1 covers a run too short to save a level.
    EXPECT_EQ(store.GetInt(SavedKeys::CURRENT_LEVEL, 1), state["level"].get<int>());
}

// Each signal is tried with and without a window, because the two kinds of run receive it in
// different ways.
INSTANTIATE_TEST_SUITE_P(Signals, SignalledRuns,
                         ::testing::Values(SignalCase{"HeadlessInterrupted", true, SIGINT},
                                           SignalCase{"HeadlessTerminated", true, SIGTERM},
                                           SignalCase{"WindowInterrupted", false, SIGINT},
                                           SignalCase{"WindowTerminated", false, SIGTERM}),
                         [](const ::testing::TestParamInfo<SignalCase>& caseInfo) { return caseInfo.param.name; });

}  // namespace
}  // namespace volley::app

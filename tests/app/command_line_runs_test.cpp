/*
 * Starts the built program through the shell with wrong or unusual input and checks its exit code,
 * its error text and the files it leaves. In these cases exit code 2 marks arguments or scripts
 * that were refused, and 1 a start with no display. Each test works in its own temporary folder,
 * so a file's absence afterwards can serve as proof that a run stopped early.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/command_run.h"
#include "app/returning_player.h"
#include "support/temp_folder.h"

// What the real binary says when it is started wrong, as a new user starts it.
namespace volley::app {
namespace {

namespace fs = std::filesystem;

class CommandLineRuns : public ::testing::Test {
protected:
    test_support::TempFolder temp{"volley-cli"};
    const fs::path folder = temp.Path();

    // The environment text goes in front of the program, so it can be an "env NAME=value" prefix.
    // Both strings reach the shell as they are, which is why callers quote their paths.
    testing::CommandRun Volley(const std::string& args, const std::string& environment = "") {
        return testing::RunCommand(environment + " '" + VOLLEY_BINARY + "' " + args, folder);
    }
    // Serves twice: it quotes paths for the shell, and it builds the expected messages, which show
    // paths in the same single quotes.
    static std::string Quote(const fs::path& path) { return "'" + path.string() + "'"; }
};

TEST_F(CommandLineRuns, AUsageErrorPrintsItsLineAndPointsToTheHelp) {
    // The word after --scene is itself an option, so it must be reported as a missing value and
    // not taken as a scene name.
    const testing::CommandRun run = Volley("--scene --data-dir X");
    EXPECT_EQ(run.exitCode, 2);
    // The whole error output is compared, so an extra line would fail the test.
    EXPECT_EQ(run.err, "volley: --scene needs a value\nsee --help\n");
    EXPECT_EQ(run.out, "");
    const testing::CommandRun help = Volley("--help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("Menu (the default), Game"), std::string::npos) << help.out;
}

TEST_F(CommandLineRuns, AnInputScriptThatCannotBeReadSaysWhy) {
    const fs::path data = testing::ReturningPlayer(folder / "data");
    fs::create_directories(folder / "a-folder");
    std::ofstream(folder / "locked.txt") << "10 click hud.boosts\n";
    fs::permissions(folder / "locked.txt", fs::perms::none);
    std::ofstream(folder / "backwards.txt") << "# a release before its press\n20 press 10 10\n10 release\n";
    // The runs below use a window 100 pixels wide, so the last valid x is 99 and 100 is the first
    // one outside.
    std::ofstream(folder / "off.txt") << "5 press 100 20\n";
    struct Case {
        fs::path script;
        std::string message;
    };
    std::vector<Case> cases = {
        {folder / "missing.txt", "cannot read input script " + Quote(folder / "missing.txt") + ": no such file"},
        {folder / "a-folder", "cannot read input script " + Quote(folder / "a-folder") + ": it is a folder, not a file"},
        {folder / "backwards.txt", "pointer script line 3: frame 10 comes after frame 20 (line 2)"},
        {folder / "off.txt", "pointer script line 1: x 100 is off the screen (0 to 99)"},
        // Its size reads 0: only the bound on what is read stops it.
        {"/dev/zero",
         "cannot read input script " + Quote("/dev/zero") + ": more than the 16777216 bytes an input script may have"},
    };
    // Permissions do not hold the superuser back.
    if (::geteuid() != 0) cases.push_back({folder / "locked.txt", "not readable: Permission denied"});
    for (const Case& c : cases) {
        // The window size is given because the off-screen message depends on it. The data folder
        // is shared by the cases, as each run should end at its script.
        const testing::CommandRun run = Volley("--headless --scene Game --frames 20 --window 100x200 --input " +
                                               Quote(c.script) + " --data-dir " + Quote(data));
        EXPECT_EQ(run.exitCode, 2) << c.script;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
}

TEST_F(CommandLineRuns, AScreenshotThatCannotBeWrittenIsRefusedBeforeTheRun) {
    // A plain file, used below where the path needs a folder.
    std::ofstream(folder / "a-file") << "x";
    fs::create_directories(folder / "a-folder");
    const std::pair<fs::path, std::string> cases[] = {
        {folder / "no-such-folder" / "shot.png", "there is no folder " + Quote(folder / "no-such-folder")},
        {folder / "a-folder", "it is a folder, not a file"},
        {folder / "a-file" / "shot.png", Quote(folder / "a-file") + " is not a folder"},
    };
    for (const auto& [shot, message] : cases) {
        // A run far too long to wait for: it must not start at all.
        const fs::path data = folder / "data";
        const testing::CommandRun run = Volley("--headless --scene Game --frames 100000000 --screenshot " +
                                               Quote(shot) + " --data-dir " + Quote(data));
        EXPECT_EQ(run.exitCode, 2) << shot;
        EXPECT_NE(run.err.find("cannot write the screenshot " + Quote(shot) + ": " + message), std::string::npos)
            << run.err;
        // The data folder was never made beforehand, so its absence shows that the screenshot path
        // was checked before any game data was touched.
        EXPECT_FALSE(fs::exists(data)) << "nothing was started";
    }
}

TEST_F(CommandLineRuns, AButtonIdFromAScriptIsShownEscapedAndCut) {
    const fs::path data = testing::ReturningPlayer(folder / "data");
    // The id is the four bytes of ESC [ 2 J and 50,000 letters, which gives the 50004 bytes named
    // in the message.
    std::ofstream(folder / "script.txt") << "10 click \x1b[2J" << std::string(50'000, 'a') << "\n";
    const testing::CommandRun run = Volley("--headless --scene Game --frames 20 --input " +
                                           Quote(folder / "script.txt") + " --data-dir " + Quote(data));
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("no button '\\x1b[2Jaaaa"), std::string::npos) << run.err.substr(0, 500);
    EXPECT_NE(run.err.find("...' (50004 bytes) is shown"), std::string::npos) << run.err.substr(0, 500);
    // The raw escape byte must not get through anywhere in the output, not just in the quoted id.
    EXPECT_EQ(run.err.find('\x1b'), std::string::npos);
    // Far below the id's length, so an uncut copy of it anywhere would fail.
    EXPECT_LT(run.err.size(), 4000u);
}

// The line that tells of the move reaches the log of the folder moved into,
// not only the terminal: the log opens after the folder is chosen.
TEST_F(CommandLineRuns, ASaveMovedUpFromTheDoubledFolderIsToldInTheTerminalAndTheLog) {
    const fs::path home = folder / "home";
    testing::ReturningPlayer(home / "volley" / "volley");
    // No --data-dir here: the program has to choose the folder itself from HOME and XDG_DATA_HOME,
    // since that choice is what triggers the move.
    const testing::CommandRun run =
        Volley("--headless --frames 5", "env HOME=" + Quote(home) + " XDG_DATA_HOME=" + Quote(home));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string moved = "moved the saved game from " + Quote(home / "volley" / "volley");
    EXPECT_NE(run.err.find(moved), std::string::npos) << run.err;
    EXPECT_TRUE(fs::exists(home / "volley" / "settings.db"));
    const std::string log = testing::ReadWhole(home / "volley" / "volley.log");
    EXPECT_NE(log.find(moved), std::string::npos) << log;
    // The first and the last match are at the same place only if the line occurs once.
    EXPECT_EQ(log.find(moved), log.rfind(moved)) << "written once";
}

// The game and scripts/play, started with no display, say so and how to run
// under Xvfb instead of playing unseen until killed.
TEST_F(CommandLineRuns, WithNoDisplayTheGameAndThePlayScriptSaySoAndStop) {
    // SDL_VIDEODRIVER is removed as well, so a driver chosen in the tester's own environment
    // cannot stand in for a display.
    const std::string noDisplay = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER";
    const testing::CommandRun game = Volley("--frames 5 --data-dir " + Quote(folder / "data"), noDisplay);
    EXPECT_EQ(game.exitCode, 1);
    EXPECT_NE(game.err.find("no display was found"), std::string::npos) << game.err;
    EXPECT_NE(game.err.find("xvfb-run -a scripts/play"), std::string::npos) << game.err;
    // It stops before it would build anything.
    const testing::CommandRun play =
        testing::RunCommand(noDisplay + " timeout 60 '" + VOLLEY_SOURCE_DIR "/scripts/play' --scene Game", folder);
    EXPECT_EQ(play.exitCode, 1);
    EXPECT_NE(play.err.find("no display was found"), std::string::npos) << play.err;
    EXPECT_NE(play.err.find("xvfb-run -a scripts/play"), std::string::npos) << play.err;
    // Only the game run was given this folder; it must have stopped before creating it.
    EXPECT_FALSE(fs::exists(folder / "data"));
}

}  // namespace
}  // namespace volley::app

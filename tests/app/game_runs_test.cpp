/*
 * Starts the built game binary through its command line, headless and for a set number of frames,
 * and judges it from outside by exit code, error text and the state it prints as JSON. A test
 * first prepares a data folder under the fixture's temporary folder, sometimes with saved values
 * or a click script, and then passes the paths to the run. Stores opened for that are closed
 * before the binary starts, so the game has the folder to itself. The last two tests break this on
 * purpose: they keep the store locked while another copy tries to start.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/command_run.h"
#include "app/returning_player.h"
#include "support/temp_folder.h"

// The real game binary on the game scene, as tools and players start it.
namespace volley::app {
namespace {

namespace fs = std::filesystem;

class GameRuns : public ::testing::Test {
protected:
    test_support::TempFolder temp{"volley-runs"};
    // Must stay below temp: members are initialised in the order they are declared, and this one
    // reads temp.
    const fs::path folder = temp.Path();

    using Run = testing::CommandRun;
    // The environment text goes before the binary as a shell assignment, so it holds for that one
    // run. Each call overwrites out.txt and err.txt in the folder, but the returned Run has its
    // own copy of the text, so earlier results stay usable. The shell splits the arguments, which
    // is why callers put paths in single quotes.
    Run Volley(const std::string& args, const std::string& environment = "") {
        return testing::RunCommand(environment + " '" + VOLLEY_BINARY + "' " + args, folder);
    }
    // A replay fixes the local clock too, as it fixes the random draws.
    Run Headless(const std::string& dataName, int seed) {
        // Give each run in a test its own name: a folder played in before would bring its save
        // into the next run.
        const fs::path data = testing::ReturningPlayer(folder / dataName);
        return Volley("--headless --scene Game --seed " + std::to_string(seed) +
                      " --now '12/18/2023 08:36:05' --frames 1800 --dump-state --data-dir '" + data.string() + "'");
    }
};

TEST_F(GameRuns, TwoSeededRunsPrintTheSameStateAndAnotherSeedPlaysOtherwise) {
    const Run first = Headless("first", 1), second = Headless("second", 1), other = Headless("other", 2);
    // Stops here on failure, because parsing the output of a failed run would throw instead of
    // showing its errors.
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_EQ(first.out, second.out);
    // Without this, a dump that ignored the random draws would pass the comparison above.
    EXPECT_NE(first.out, other.out);

    // The whole output is parsed as one JSON value, so a stray log line on standard output would
    // break every tool reading it.
    ASSERT_EQ(std::count(first.out.begin(), first.out.end(), '\n'), 1) << "one JSON line";
    const nlohmann::json state = nlohmann::json::parse(first.out);
    // Only the presence of each name is checked. A renamed or dropped key fails with its name,
    // while a new key passes.
    for (const char* key :
         {"scene", "frame", "timeScale", "isPaused", "money", "moneyText", "moneySuffixText", "level",
          "destroyedBlocks", "allBlocksToUpgrade", "waveNum", "averageHp", "blocks", "boostTime", "tapBoostTime",
          "blockSpeed", "maxBallNum", "ballDamage", "tapDamage", "ballSpeed", "fireRate", "offlinePercent",
          "maxBallNumLevel", "damageLevel", "tapDamageLevel", "ballSpeedLevel", "offlineLevel", "fireRateLevel",
          "priceBallNum", "priceBallDamage", "priceTapDamage", "priceBallSpeed", "priceOfflineEarning",
          "priceFireRate", "ballsInGame", "ballPool"}) {
        EXPECT_TRUE(state.contains(key)) << key;
    }
    EXPECT_EQ(state["scene"], "Game");
    EXPECT_EQ(state["frame"], 1800);
    EXPECT_GE(state["waveNum"].get<int>(), 1);
    // Amounts keep every digit as text.
    EXPECT_TRUE(state["money"].is_string());
    // ReturningPlayer saves no money, so this asks that the 1800 frames earned some.
    EXPECT_NE(state["money"], "0");
    EXPECT_TRUE(state["priceBallDamage"].is_string());
}

TEST_F(GameRuns, AScriptOpensTheBoostShopUsesBoostsAndBuysDestroyAll) {
    const fs::path data = testing::ReturningPlayer(folder / "boosts");
    {
        // The inner block closes the store before the game opens the same folder.
        platform::SqliteSettingsStore store(data);
        store.SetInt(SavedKeys::PENTA_EARNINGS_COUNT, 2);
        store.SetInt(SavedKeys::HALF_LIFE_BLOCKS_COUNT, 1);
        store.SetString(SavedKeys::MONEY, "10000");
        store.Save();
    }
    // A line holds the frame, the action and the button. A click on a button not shown ends the
    // run, so each panel must be open by the frame its button is clicked. The unnamed stream
    // closes at the end of the statement, which puts the whole script on disk before the run reads
    // it.
    std::ofstream(folder / "script.txt") << "# open the shop, use five-fold earnings, buy destroy-all, use it\n"
                                            "30 click hud.boosts\n"
                                            "40 click boosts.penta.use\n"
                                            "50 click hud.boosts\n"
                                            "60 click boosts.destroyall.buy\n"
                                            "70 click boosts.close\n"
                                            "80 click field.destroyall\n"
                                            "90 click field.halflife\n";
    const Run run = Volley("--headless --scene Game --seed 3 --frames 100 --dump-state --input '" +
                           (folder / "script.txt").string() + "' --data-dir '" + data.string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const nlohmann::json state = nlohmann::json::parse(run.out);
    // Penta goes from 2 to 1, half-life from 1 to 0, and destroy-all from 0 to 1 and back. The
    // objects are compared whole, so an unexpected extra boost fails too.
    EXPECT_EQ(state["boosts"], (nlohmann::json{{"penta", 1}, {"tap", 0}, {"halfLife", 0}, {"destroyAll", 0}}));
    EXPECT_EQ(state["toasts"], (std::vector<std::string>{"Boost activated"}));
    EXPECT_EQ(state["panels"], std::vector<std::string>{});
    EXPECT_EQ(state["moneyPack"], "3500");
    EXPECT_EQ(state["destroyAllPrice"], "7000");
    EXPECT_GT(state["boostTime"].get<float>(), 118.f);
    // Bought for 7000 of the 10000, then used: the count is back at 0.
    const long money = std::stol(state["money"].get<std::string>());
    // Hits add an amount that is not fixed here, so a range is checked: 10000 - 7000 = 3000 is the
    // least that can be left, and less than 10000 shows that the price was taken.
    EXPECT_GE(money, 3000);
    EXPECT_LT(money, 10000);
}

TEST_F(GameRuns, AScriptBuysInTheMenuPlaysTheGameAndComesBackToTheMenu) {
    const fs::path data = testing::ReturningPlayer(folder / "menu");
    {
        platform::SqliteSettingsStore store(data);
        store.SetString(SavedKeys::MONEY, "1000");
        store.Save();
    }
    // Past the splash, buy one more ball (30) on the upgrade screen, play, and come back.
    std::ofstream(folder / "menu.txt") << "190 click menu.upgrades\n"
                                          "200 click upgrades.maxBallNum\n"
                                          "210 click upgrades.close\n"
                                          "220 click menu.play\n"
                                          "260 click hud.menu\n";
    // No --scene is given, so the run starts at the splash and the first click waits until frame
    // 190. The 20 frames after the last click leave time for the change back to the menu.
    const Run run = Volley("--headless --seed 3 --frames 280 --dump-state --input '" + (folder / "menu.txt").string() +
                           "' --data-dir '" + data.string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const nlohmann::json state = nlohmann::json::parse(run.out);
    EXPECT_EQ(state["scene"], "Menu");
    EXPECT_EQ(state["maxBallNumLevel"], 1);
    EXPECT_TRUE(state["loadingProgress"].is_null());
    EXPECT_EQ(state["resetPage"], nullptr);
    EXPECT_EQ(state["sound"], true);
    // What the game paid for its few frames of hits comes on top of the 970.
    EXPECT_GE(std::stol(state["money"].get<std::string>()), 970);
    // Staying under the starting 1000 shows that the 30 was really spent.
    EXPECT_LT(std::stol(state["money"].get<std::string>()), 1000);
}

TEST_F(GameRuns, AClickOnAButtonNotShownEndsTheRunWithCodeTwo) {
    const fs::path data = testing::ReturningPlayer(folder / "hidden");
    std::ofstream(folder / "script.txt") << "10 click boosts.close\n";
    const Run run = Volley("--headless --scene Game --frames 20 --dump-state --input '" +
                           (folder / "script.txt").string() + "' --data-dir '" + data.string() + "'");
    EXPECT_EQ(run.exitCode, 2);
    // The message is matched only up to the first button it lists, so the rest of the list may
    // change with the scene.
    EXPECT_NE(run.err.find("no button 'boosts.close' is shown; shown: field.destroyall"), std::string::npos)
        << run.err;
    // The run was asked for its state, yet prints none, so a tool cannot take a broken script's
    // result for a good one.
    EXPECT_EQ(run.out, "") << "no state printed for a failed run";
}

// Bad input gets one exit code, whether the file or a line in it is wrong.
TEST_F(GameRuns, AnInputScriptThatIsMissingOrAFolderEndsTheRunWithCodeTwo) {
    const fs::path data = testing::ReturningPlayer(folder / "input");
    fs::create_directories(folder / "a-folder");
    // On Linux a folder can be opened like a file and fails only when read, so it needs a case
    // apart from the missing file. Both share an exit code; only the message tells them apart.
    const std::pair<fs::path, std::string> cases[] = {
        {folder / "missing.txt", "cannot read input script"},
        {folder / "a-folder", "is a folder, not a file"},
    };
    for (const auto& [script, message] : cases) {
        const Run run = Volley("--headless --scene Game --frames 20 --input '" + script.string() + "' --data-dir '" +
                               data.string() + "'");
        EXPECT_EQ(run.exitCode, 2) << script;
        EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
    }
}

TEST_F(GameRuns, ABadContentFileStopsTheStartNamingTheFileAndTheField) {
    const fs::path assets = folder / "assets";
    fs::create_directories(assets / "content");
    // Well-formed JSON that lacks a field, so the refusal comes from the check of the fields and
    // not from the parser.
    std::ofstream(assets / "content" / "game.json") << R"({"backgrounds": ["a", "b"]})";
    const Run run = Volley("--headless --frames 5 --data-dir '" + (folder / "data").string() + "'",
                           "VOLLEY_ASSETS='" + assets.string() + "'");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("game.json: storeLink: missing"), std::string::npos) << run.err;
}

// What-if balancing: the same game with another content file's economy.
TEST_F(GameRuns, ContentTakesAnotherFileAndABadEconomyValueStopsTheStart) {
    // Starting from the shipped content and changing one value at a time ties each result to that
    // value.
    std::ifstream shipped(fs::path(VOLLEY_SOURCE_DIR) / "assets" / "content" / "game.json");
    nlohmann::json content = nlohmann::json::parse(shipped);
    content["economy"]["tracks"]["ballDamage"]["basePrice"] = 400;
    const fs::path whatIf = folder / "what-if.json";
    std::ofstream(whatIf) << content.dump();
    const fs::path data = testing::ReturningPlayer(folder / "player");
    const Run run = Volley("--headless --scene Game --frames 30 --dump-state --content '" + whatIf.string() +
                           "' --data-dir '" + data.string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The player has bought no ball damage yet, so the price shown is the base price itself, 400,
    // as text.
    EXPECT_EQ(nlohmann::json::parse(run.out)["priceBallDamage"], "400");

    // The changed price stays in, but the run above accepted it, so only this zero can cause the
    // refusal.
    content["economy"]["bossWaves"]["every"] = 0;
    std::ofstream(whatIf) << content.dump();
    const Run bad = Volley("--headless --frames 5 --content '" + whatIf.string() + "' --data-dir '" +
                           (folder / "data").string() + "'");
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_NE(bad.err.find("what-if.json: economy.bossWaves.every: expected a whole number from 1"), std::string::npos)
        << bad.err;
    // A content file that does not exist counts as a failed start, code 1, unlike a missing input
    // script, which gives 2.
    EXPECT_EQ(Volley("--headless --frames 5 --content '" + (folder / "none.json").string() + "' --data-dir '" +
                     (folder / "data").string() + "'")
                  .exitCode,
              1);
}

// A player with the offline track bought comes back ten minutes later and
// asks to double the income; the same script runs with each advert setting.
class ComingBack : public GameRuns {
protected:
    fs::path data;

    void SetUp() override {
        GameRuns::SetUp();
        data = testing::ReturningPlayer(folder / "player");
        {
            platform::SqliteSettingsStore store(data);
            store.SetInt(SavedKeys::OFFLINE, 2);  // 10%
            store.Save();
        }
        // This run leaves 08:00 in the save and ReturnWith starts at 08:10, which makes the ten
        // minutes away. It has to finish before the test body runs.
        const Run first = Volley("--headless --scene Game --frames 30 --now '12/18/2023 08:00:00' --data-dir '" +
                                 data.string() + "'");
        // A fatal failure in SetUp makes gtest skip the test body, so no test goes on from a
        // half-prepared folder.
        ASSERT_EQ(first.exitCode, 0) << first.err;
    }
    // Plays on in the folder SetUp prepared and changes its save, so a test calls it once. The 602
    // frames reach just past the scripts' last click at 600.
    nlohmann::json ReturnWith(const std::string& adverts, const std::string& script) {
        const fs::path input = folder / "script.txt";
        std::ofstream(input) << script;
        const Run run = Volley("--headless --scene Game --frames 602 --seed 3 --now '12/18/2023 08:10:00' --adverts " +
                               adverts + " --input '" + input.string() + "' --dump-state --data-dir '" +
                               data.string() + "'");
        // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and cannot
        // be used in a function that returns one.
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_NE(run.err.find("OFFLINE REWARD 10"), std::string::npos) << run.err;
        return nlohmann::json::parse(run.out);
    }
};

TEST_F(ComingBack, TheOfflineIncomeIsPaidTwiceAfterTheAdvertHasRunToItsEnd) {
    // 10 minutes x damage 1 x fire rate 2 x level 1 x 10% / 40 = 5, paid twice.
    const nlohmann::json state =
        ReturnWith("both", "200 click offline.double\n580 click advert.close\n600 click offline.close\n");
    // The sum takes 10% as the number 10: 10 x 1 x 2 x 1 x 10 = 200, and 200 / 40 = 5.
    EXPECT_EQ(state["offlineIncome"], "5");
    EXPECT_EQ(state["adverts"]["shown"], 1);
    EXPECT_EQ(state["adverts"]["paid"], 1);
    // 5 for the time away and 5 for the advert. The exact sum holds only while neither run earns
    // anything from hits.
    EXPECT_EQ(state["money"], "10");
    EXPECT_TRUE(state["advert"].is_null());
    EXPECT_EQ(state["timeScale"], 1.0);
    EXPECT_EQ(state["lastLogin"], "12/18/2023 08:10:00");
}

TEST_F(ComingBack, WithNoAdvertServiceTheGameRunsOnAndNothingMoreIsPaid) {
    // There is no click on advert.close here: no advert opens, and a click on a button not shown
    // would end the run with code 2.
    const nlohmann::json state = ReturnWith("none", "200 click offline.double\n600 click offline.close\n");
    EXPECT_EQ(state["adverts"]["shown"], 0);
    EXPECT_EQ(state["adverts"]["paid"], 0);
    EXPECT_EQ(state["money"], "5");
    EXPECT_TRUE(state["advert"].is_null());
    EXPECT_EQ(state["timeScale"], 1.0);
}

// Two copies on one data folder would fight over the store: the second is
// refused at start, naming the folder, and the first copy's save is untouched.
TEST_F(GameRuns, ASecondCopyOnTheSameDataFolderIsRefusedAtStart) {
    const fs::path data = testing::ReturningPlayer(folder / "shared");
    const fs::path lockFile = data / "settings.db";  // the first copy locks the store itself
    // A flock belongs to this open file, not to the process, so the game's own opening of the
    // store collides with it even though this test started the game. It lasts until the descriptor
    // is closed.
    int held = ::open(lockFile.c_str(), O_RDONLY);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);  // as the first copy holds it
    const std::string before = testing::ReadWhole(data / "settings.db");

    const Run second = Volley("--headless --scene Game --frames 60 --data-dir '" + data.string() + "'");
    EXPECT_EQ(second.exitCode, 1);
    EXPECT_NE(second.err.find("another copy of the game is already running"), std::string::npos) << second.err;
    EXPECT_NE(second.err.find(data.string()), std::string::npos) << second.err;
    // Compared byte for byte, so even a rewrite of the same values would show.
    EXPECT_EQ(testing::ReadWhole(data / "settings.db"), before);

    ::close(held);  // the first copy ends: the folder is free again
    // The same folder must work again, which shows that the refused start left nothing behind that
    // blocks it.
    const Run later = Volley("--headless --scene Game --frames 60 --data-dir '" + data.string() + "'");
    EXPECT_EQ(later.exitCode, 0) << later.err;
}

// Whether the system lists a lock held by `pid` (the first copy has taken it).
bool HoldsALock(pid_t pid) {
    std::ifstream locks("/proc/locks");
    for (std::string line; std::getline(locks, line);) {
        std::istringstream fields(line);
        std::string number, kind, mode, access, owner;
        // A line starts like "1: FLOCK ADVISORY WRITE 4321", and the fifth field is the process
        // id. A process still waiting for a lock has "->" as its second field, so it is not taken
        // for a holder.
        fields >> number >> kind >> mode >> access >> owner;
        // The kind matters because SQLite's usual file locks are listed as POSIX under the same
        // process id.
        if (kind == "FLOCK" && owner == std::to_string(pid)) return true;
    }
    return false;
}

// Two real copies: the first holds the store while it plays, and nothing
// beside the store (a lock file that could be deleted) decides it.
TEST_F(GameRuns, ASecondCopyIsRefusedWhileTheFirstPlays) {
    const fs::path data = testing::ReturningPlayer(folder / "shared");
    const pid_t first = fork();
    ASSERT_GE(first, 0);
    if (first == 0) {
        ::close(STDOUT_FILENO);
        ::close(STDERR_FILENO);
        // exec keeps the process id, so `first` is the game itself with no shell between; the lock
        // search and the kill below rely on that. The huge frame count keeps it playing until it
        // is killed.
        execl(VOLLEY_BINARY, VOLLEY_BINARY, "--headless", "--scene", "Game", "--frames", "100000000", "--data-dir",
              data.c_str(), static_cast<char*>(nullptr));
        // Reached only when exec fails. _exit leaves out the exit handlers and buffered output
        // copied from the test process.
        _exit(127);
    }
    // Waits up to about ten seconds, 1000 tries of 10 ms, since start-up time varies.
    for (int tries = 0; tries < 1000 && !HoldsALock(first); ++tries) usleep(10'000);
    ASSERT_TRUE(HoldsALock(first)) << "the first copy never took its lock";
    // Names beginning with "settings.db-" are kept because SQLite puts its journal files beside
    // the database under such names, and they are part of the store.
    for (const fs::path& entry : fs::directory_iterator(data))
        if (entry.filename() != "settings.db" && entry.filename().string().rfind("settings.db-", 0) != 0)
            fs::remove_all(entry);  // whatever else is in the folder does not hold it

    const Run second = Volley("--headless --scene Game --frames 60 --data-dir '" + data.string() + "'");
    // Ended and reaped before the checks, so no game is left running on the folder when the
    // fixture removes it.
    kill(first, SIGKILL);
    waitpid(first, nullptr, 0);
    EXPECT_EQ(second.exitCode, 1) << second.err;
    EXPECT_NE(second.err.find("another copy of the game is already running"), std::string::npos) << second.err;
}

}  // namespace
}  // namespace volley::app

/*
 * Checks how a saved game left in an older, nested data folder is brought up into the folder above
 * it. Most tests lay out files under a temporary folder, call MoveOlderDataFolder, and compare
 * which folder it says to play from, what both folders then hold and what was logged. The last
 * test goes through PrepareDataFolder instead, with XDG_DATA_HOME pointed at the temporary folder.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>

#include "platform/data_folder.h"
#include "platform/detail/older_data_folder.h"
#include "platform/log.h"
#include "platform/settings_file_lock.h"
#include "support/temp_folder.h"

namespace volley::platform {
namespace {

namespace fs = std::filesystem;

// Every file under a folder, by its path from there, with its contents.
using FolderContents = std::map<std::string, std::string>;

// A missing folder gives an empty map, the same as an empty one. Subfolders without files leave no
// trace here, so tests that care whether a folder is gone ask for it separately.
FolderContents ContentsOf(const fs::path& folder) {
    FolderContents contents;
    if (!fs::is_directory(folder)) return contents;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        // The key is relative and uses forward slashes, so the same files compare equal wherever
        // their folder lies.
        contents[fs::relative(entry.path(), folder).generic_string()] = text.str();
    }
    return contents;
}

// A path as the log shows it, in single quotes.
std::string Quoted(const fs::path& path) {
    std::string text = "'";
    text.append(path.string()).append("'");
    return text;
}

void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// What an earlier build left: its store (with its write-ahead log), its lock, its log and its picture cache.
const FolderContents kOlderSave{
    {"pictures.cache/pages.bin", "painted pictures"},
    {"settings.db", "the saved game"},
    {"settings.db-wal", "changes not yet checkpointed"},
    {"volley.lock", ""},
    {"volley.log", "an earlier run's log\n"},
};

// The older folder lies inside the new one, so a listing of the new folder includes whatever is
// still in the older. The members build on one another in the order they are declared, and the tap
// listens for the whole test.
class OlderDataFolder : public ::testing::Test {
protected:
    test_support::TempFolder temp{"volley-older-folder"};
    fs::path folder = temp.Path();
    fs::path older = folder / "volley";
    LogTap log;

    // Overwrites files already there, so a test can call it again to restore the full save.
    void LeaveOlderSave() {
        for (const auto& [name, text] : kOlderSave) Write(older / name, text);
    }

    bool Logged(const std::string& part) const {
        for (const std::string& line : log.Lines()) {
            if (line.find(part) != std::string::npos) return true;
        }
        return false;
    }
};

TEST_F(OlderDataFolder, ASaveThereMovesUpWithEverythingBesideItAndTheFolderGoes) {
    LeaveOlderSave();
    EXPECT_EQ(MoveOlderDataFolder(folder), folder);
    // The whole map is compared, so the empty lock file and the cache in its subfolder must have
    // come along too, and nothing extra may appear.
    EXPECT_EQ(ContentsOf(folder), kOlderSave);
    EXPECT_FALSE(fs::exists(older));
    EXPECT_TRUE(Logged(std::string("moved the saved game from ") + Quoted(older))) << "the move is logged";
}

TEST_F(OlderDataFolder, NothingMovesWithoutAnOlderSaveOrWhenTheFolderHasItsOwn) {
    EXPECT_EQ(MoveOlderDataFolder(folder), folder) << "no older folder";
    EXPECT_TRUE(ContentsOf(folder).empty());

    // A folder with a log but no settings.db does not count as a save and is left alone.
    Write(older / "volley.log", "a log and no save");
    EXPECT_EQ(MoveOlderDataFolder(folder), folder);
    EXPECT_EQ(ContentsOf(older), (FolderContents{{"volley.log", "a log and no save"}}));

    // This also replaces the log written above, so the older folder now holds exactly the standard
    // save.
    LeaveOlderSave();
    Write(folder / "settings.db", "the newer save");
    EXPECT_EQ(MoveOlderDataFolder(folder), folder) << "the save already in the folder is the one played";
    EXPECT_EQ(ContentsOf(older), kOlderSave);
    EXPECT_EQ(ContentsOf(folder).at("settings.db"), "the newer save");
}

// "volley.log" sorts after the store: the store and the cache have moved when
// it cannot, and both go back.
TEST_F(OlderDataFolder, AMoveThatFailsHalfwayPutsEverythingBackAndPlaysFromTheOlderFolder) {
    LeaveOlderSave();
    // This file is in the way of the save's own log, which makes the move fail partway.
    Write(folder / "volley.log", "a log that must not be overwritten\n");
    EXPECT_EQ(MoveOlderDataFolder(folder), older);
    EXPECT_EQ(ContentsOf(older), kOlderSave) << "the older folder is whole again";
    FolderContents expected{{"volley.log", "a log that must not be overwritten\n"}};
    // The older folder is listed as part of the folder above it, hence the prefix.
    for (const auto& [name, text] : kOlderSave) expected["volley/" + name] = text;
    EXPECT_EQ(ContentsOf(folder), expected) << "nothing of the older save is left behind, and nothing is replaced";
    EXPECT_TRUE(Logged(Quoted(folder / "volley.log") + " is already there"));
    EXPECT_TRUE(Logged(std::string("cannot move the saved game from ") + Quoted(older)));
    EXPECT_TRUE(Logged(std::string("playing from ") + Quoted(older)));
}

// An earlier build locked volley.lock; this one locks the settings file.
TEST_F(OlderDataFolder, AFolderACopyStillPlaysFromStaysInUse) {
    for (const char* lockedFile : {"volley.lock", "settings.db"}) {
        SCOPED_TRACE(lockedFile);
        LeaveOlderSave();
        // Held in a variable so that the lock lasts through the move below; it goes at the end of
        // each round, before the next file is locked.
        SettingsFileLock runningCopy = SettingsFileLock::Take(older / lockedFile);
        ASSERT_EQ(runningCopy.Outcome(), SettingsFileLock::State::Held);
        EXPECT_EQ(MoveOlderDataFolder(folder), older);
        EXPECT_EQ(ContentsOf(older), kOlderSave);
        EXPECT_TRUE(Logged(std::string("playing from ") + Quoted(older)));
    }
}

// The default folder is the system's data folder for the game, named once.
TEST_F(OlderDataFolder, TheDefaultFolderNamesTheGameOnceAndTakesTheOlderSave) {
    const char* before = getenv("XDG_DATA_HOME");
    // Copied into a string, because the pointer from getenv may no longer be valid after setenv.
    const std::optional<std::string> saved = before ? std::optional<std::string>(before) : std::nullopt;
    setenv("XDG_DATA_HOME", folder.c_str(), 1);
    // With the data home set to the temporary folder, the default folder is its "volley", and a
    // save with the name doubled lies one level deeper.
    const fs::path doubled = folder / "volley" / "volley";
    for (const auto& [name, text] : kOlderSave) Write(doubled / name, text);
    std::string error;
    const std::optional<fs::path> chosen = PrepareDataFolder(std::nullopt, error);
    // The variable is restored before the first assertion: ASSERT_TRUE leaves the test at once and
    // would let the changed value reach later tests.
    if (saved) {
        setenv("XDG_DATA_HOME", saved->c_str(), 1);
    } else {
        unsetenv("XDG_DATA_HOME");
    }
    ASSERT_TRUE(chosen) << error;
    // Compares the folders themselves, so a different spelling of the same path still passes.
    EXPECT_TRUE(fs::equivalent(*chosen, folder / "volley"));
    EXPECT_EQ(ContentsOf(*chosen).at("settings.db"), "the saved game");
    EXPECT_FALSE(fs::exists(doubled));
}

}  // namespace
}  // namespace volley::platform

/*
 * Checks that two stores on one settings file cannot both write it, first within one process and
 * then between two child processes. The fixture leaves a closed file with MONEY at 900, and each
 * test opens stores or locks on it and reads the result back through a separate SQLite connection.
 * The process test uses two pipes: each child reports on one how it found the file, then waits on
 * the other until the parent has restored write permission. The first child must be holding the
 * file before the second starts.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/settings_file_lock.h"
#include "platform/sqlite_settings_store.h"
#include "support/error_log_capture.h"
#include "support/temp_folder.h"

// Two copies of the game on one settings file must never both write it: the
// store locks the file itself, so the second one leaves it alone.
namespace volley::platform {
namespace {

namespace fs = std::filesystem;

constexpr double kPastReopen = 5.1;  // beyond the store's default reopen interval
constexpr uid_t kPlayer = 65534;     // root ignores permissions, so read-only rows play as another user

std::string StoredText(const fs::path& file, const std::string& key) {
    sqlite3* db = nullptr;
    std::string result = "<none>";
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        const std::string sql = "SELECT value FROM prefs WHERE key = '" + key + "'";
        // The text belongs to the statement, so it is copied into `result` before the statement is
        // finalized.
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW)
            result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        sqlite3_finalize(statement);
    }
    // Runs even when opening failed, because SQLite usually hands back a handle then too; closing
    // a null one does nothing.
    sqlite3_close(db);
    return result;
}

class SettingsFileLockTest : public testing::Test {
protected:
    fs::path Folder() const { return temp_.Path() / "data"; }
    fs::path File() const { return Folder() / SqliteSettingsStore::kFileName; }

    void SetUp() override {
        fs::create_directories(Folder());
        // This store ends with SetUp and lets go of the file, so each test starts with it free.
        SqliteSettingsStore store(Folder());
        store.SetString("MONEY", "900");
    }

    test_support::TempFolder temp_{"volley-lock"};
};

TEST_F(SettingsFileLockTest, ASecondStoreOnTheFileLeavesItAloneAndSaysWhy) {
    SqliteSettingsStore first(Folder());
    // Started after the first store is open, so the captured line can come only from the second.
    test_support::ErrorLogCapture log;
    SqliteSettingsStore second(Folder());
    const std::vector<std::string> errors = log.ErrorLines();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("in use by another copy of the game"), std::string::npos) << errors[0];
    EXPECT_TRUE(second.HeldByAnotherCopy());
    EXPECT_FALSE(second.IsPersistent());
    EXPECT_FALSE(second.SavingWorks());
    EXPECT_FALSE(second.HasKey("MONEY")) << "nothing is read from a file another copy is writing";

    // Both stores now change and save values. The second must take these calls without touching
    // the file, which the reads below confirm once both are closed.
    second.SetString("IS_BOUGHT_BALL_SKIN_3", "1");
    second.Save();
    first.SetString("MONEY", "950");
    first.Save();
    second.Close();
    first.Close();
    EXPECT_EQ(StoredText(File(), "MONEY"), "950");
    EXPECT_EQ(StoredText(File(), "IS_BOUGHT_BALL_SKIN_3"), "<none>");

    SqliteSettingsStore later(Folder());
    EXPECT_TRUE(later.IsPersistent()) << "the file is free once the first copy lets go";
    EXPECT_EQ(later.GetString("MONEY"), "950");
}

TEST_F(SettingsFileLockTest, TheLockIsOnTheFileNotOnItsName) {
    SettingsFileLock lock = SettingsFileLock::Take(File());
    ASSERT_EQ(lock.Outcome(), SettingsFileLock::State::Held);
    EXPECT_TRUE(lock.IsOn(File()));
    // Refused although the same process holds the lock, so it must belong to the open file;
    // classic fcntl record locks belong to the process and would let this through.
    EXPECT_EQ(SettingsFileLock::Take(File()).Outcome(), SettingsFileLock::State::HeldElsewhere);
    // A rename moves the name but not the file, so the lock follows it to \"kept-aside.db\" and no
    // longer matches the old path.
    fs::rename(File(), Folder() / "kept-aside.db");
    EXPECT_FALSE(lock.IsOn(File()));
    EXPECT_EQ(SettingsFileLock::Take(Folder() / "kept-aside.db").Outcome(), SettingsFileLock::State::HeldElsewhere);
    EXPECT_EQ(SettingsFileLock::Take(File()).Outcome(), SettingsFileLock::State::Held) << "a new file at the name";
}

// Replaces GoogleTest's assertions in a child, where a failure would be recorded only in the
// child's copy of the test program. It prints the `name` of the function around it and ends the
// child at once with status 1, which the parent sees.
#define CHILD_CHECK(condition)                                                \
    do {                                                                      \
        if (!(condition)) {                                                   \
            std::fprintf(stderr, "copy %c: failed %s\n", name, #condition); \
            _exit(1);                                                         \
        }                                                                     \
    } while (0)

// One copy in a child process, as the player: opens the store, says how it
// found the file, waits for the folder to be writable again, plays on past
// the reopen interval and writes `key`.
pid_t StartCopy(char name, const fs::path& folder, const std::string& key, int ready, int go) {
    const pid_t child = fork();
    if (child != 0) return child;
    // The group goes first: once the user is changed, the process no longer has the right to
    // change its group.
    if (geteuid() == 0 && (setgid(kPlayer) != 0 || setuid(kPlayer) != 0)) _exit(3);
    SqliteSettingsStore store(folder);
    // 'h' means held by another copy, 'r' that the saved 900 was read, and '?' neither, which
    // fails the parent's check.
    const char found = store.HeldByAnotherCopy() ? 'h' : store.GetString("MONEY") == "900" ? 'r' : '?';
    CHILD_CHECK(write(ready, &found, 1) == 1);
    char byte = 0;
    // Blocks until the parent sends a byte, so the store is still open when the permissions
    // change.
    CHILD_CHECK(read(go, &byte, 1) == 1);
    store.SetString(key, "1");
    store.Tick(kPastReopen);
    store.Tick(kPastReopen);
    store.Save();
    store.Close();
    // Leaves without returning into the parent's test code or running exit handlers. Destructors
    // are skipped as well, which is why the store is closed by hand above.
    _exit(0);
}

class ReadOnlyLockTest : public SettingsFileLockTest, public testing::WithParamInterface<bool> {
protected:
    fs::path Protected() const { return GetParam() ? Folder() : File(); }
};

// The case the side lock file missed: a read-only folder (where no lock file
// can be made) or file, made writable again while both copies run.
TEST_P(ReadOnlyLockTest, TheSecondCopyStillNeverWrites) {
    if (geteuid() == 0) {
        // The permission change below touches only the owner's bits, so the player has to own the
        // paths for it to bind the children.
        for (const fs::path& path : {temp_.Path(), Folder(), File()}) ASSERT_EQ(chown(path.c_str(), kPlayer, kPlayer), 0);
    }
    fs::permissions(Protected(), fs::perms::owner_write, fs::perm_options::remove);
    int ready[2], go[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(go), 0);
    char found[2] = {};
    const pid_t first = StartCopy('A', Folder(), "FIRST_COPY", ready[1], go[0]);
    // Waits for the first child's report before the second is forked; otherwise either could get
    // the file first.
    ASSERT_EQ(read(ready[0], &found[0], 1), 1);
    const pid_t second = StartCopy('B', Folder(), "SECOND_COPY", ready[1], go[0]);
    ASSERT_EQ(read(ready[0], &found[1], 1), 1);
    EXPECT_EQ(found[0], 'r') << "the first copy plays on what was saved";
    EXPECT_EQ(found[1], 'h') << "the second copy finds the file held";

    // Both copies are still running here, so from now on the second would be able to write if only
    // the permissions had held it back.
    fs::permissions(Protected(), fs::perms::owner_write, fs::perm_options::add);
    const char bytes[2] = {1, 1};
    // Both children read from the same pipe and take one byte each, so two bytes release them
    // both.
    EXPECT_EQ(write(go[1], bytes, 2), 2);
    for (pid_t child : {first, second}) {
        int status = 0;
        // The file is read only after both copies have closed their stores and ended.
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "see the copy's line above";
    }
    EXPECT_EQ(StoredText(File(), "FIRST_COPY"), "1");
    EXPECT_EQ(StoredText(File(), "SECOND_COPY"), "<none>");
    EXPECT_EQ(StoredText(File(), "MONEY"), "900");
    for (int fd : {ready[0], ready[1], go[0], go[1]}) close(fd);
}

INSTANTIATE_TEST_SUITE_P(Lock, ReadOnlyLockTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& caseInfo) {
                             return caseInfo.param ? "ReadOnlyFolder" : "ReadOnlyFile";
                         });

}  // namespace
}  // namespace volley::platform

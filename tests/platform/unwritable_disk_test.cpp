#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/detail/settings_database.h"
#include "platform/memory_settings_store.h"
#include "platform/sqlite_settings_store.h"
#include "support/error_log_capture.h"
#include "support/temp_folder.h"

namespace volley::platform {
namespace {

namespace fs = std::filesystem;

using test_support::ErrorLogCapture;
using test_support::TempFolder;

constexpr double kPastReopen = 5.1;  // beyond the store's default reopen interval

std::string StoredText(const fs::path& file, const std::string& key) {
    sqlite3* db = nullptr;
    std::string result = "<none>";
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        std::string sql = "SELECT value FROM prefs WHERE key = '" + key + "'";
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW)
            result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return result;
}

// Ways a disk refuses writes. `block` runs in the test (permissions, which
// root ignores, so the player runs as another user then) or in the player's
// process (a file-size limit, which fails writes the way a full disk does).
struct Refusal {
    const char* name;
    bool inPlayerProcess;
    std::function<void(const fs::path& folder, bool refuse)> block;
};

void PrintTo(const Refusal& r, std::ostream* out) { *out << r.name; }

void Chmod(const fs::path& path, fs::perms perms) { fs::permissions(path, perms, fs::perm_options::replace); }

constexpr fs::perms kReadOnlyFile = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
constexpr fs::perms kWritableFile = kReadOnlyFile | fs::perms::owner_write;
constexpr fs::perms kReadOnlyFolder = kReadOnlyFile | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
constexpr fs::perms kWritableFolder = kReadOnlyFolder | fs::perms::owner_write;

const Refusal kRefusals[] = {
    {"ReadOnlyFile", false,
     [](const fs::path& folder, bool refuse) { Chmod(folder / "settings.db", refuse ? kReadOnlyFile : kWritableFile); }},
    {"ReadOnlyFolder", false,
     [](const fs::path& folder, bool refuse) { Chmod(folder, refuse ? kReadOnlyFolder : kWritableFolder); }},
    {"FullDisk", true,
     [](const fs::path&, bool refuse) {
         std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead of killing
         rlimit limit{};
         getrlimit(RLIMIT_FSIZE, &limit);
         limit.rlim_cur = refuse ? 0 : limit.rlim_max;
         setrlimit(RLIMIT_FSIZE, &limit);
     }},
};

// The player's side runs in a child process; it reports what went wrong on
// stderr and in its exit code, and waits on `go` while the test lifts the
// refusal.
class UnwritableDiskTest : public testing::TestWithParam<std::tuple<Refusal, bool>> {
protected:
    fs::path Folder() const { return folder_.Path() / "data"; }

    void SetUp() override {
        fs::create_directories(Folder());
        SqliteSettingsStore store(Folder());
        store.SetString("MONEY", "900");
        store.SetInt("CURRENT_LEVEL", 4);
        store.Close();
        if (geteuid() == 0) {
            for (const fs::path& path : {folder_.Path(), Folder(), Folder() / "settings.db"})
                ASSERT_EQ(chown(path.c_str(), kPlayer, kPlayer), 0) << path;
        }
    }

    static constexpr uid_t kPlayer = 65534;
    TempFolder folder_{"volley-unwritable"};
};

#define CHILD_CHECK(condition)                                                  \
    do {                                                                        \
        if (!(condition)) {                                                     \
            std::fprintf(stderr, "player side: failed %s\n", #condition); \
            _exit(1);                                                           \
        }                                                                       \
    } while (0)

// Permissions of an open file do not stop its writes, so only the full disk
// also arrives during play.
//
// A read-only file or folder or a full disk never costs the player what
// they had or what they earn: what is there is loaded and played on, the
// store says saving does not work, and the kept changes reach the file once
// the disk takes writes again.
TEST_P(UnwritableDiskTest, LoadsWhatIsThereKeepsTheChangesAndWritesThemOnceItCan) {
    const auto& [refusal, fromStart] = GetParam();
    int ready[2], go[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(go), 0);
    if (fromStart && !refusal.inPlayerProcess) refusal.block(Folder(), true);

    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(ready[0]);
        close(go[1]);
        if (geteuid() == 0 && (setgid(kPlayer) != 0 || setuid(kPlayer) != 0)) _exit(3);
        if (fromStart && refusal.inPlayerProcess) refusal.block(Folder(), true);
        SqliteSettingsStore store(Folder());
        CHILD_CHECK(store.GetString("MONEY") == "900");
        CHILD_CHECK(store.GetInt("CURRENT_LEVEL") == 4);
        if (!fromStart && refusal.inPlayerProcess) refusal.block(Folder(), true);
        store.SetString("MONEY", "950");
        store.Tick(kPastReopen);
        store.WaitForWrites();
        CHILD_CHECK(!store.SavingWorks());
        CHILD_CHECK(store.PendingChanges() == 1);
        char byte = 1;
        CHILD_CHECK(write(ready[1], &byte, 1) == 1);
        CHILD_CHECK(read(go[0], &byte, 1) == 1);
        if (refusal.inPlayerProcess) refusal.block(Folder(), false);
        store.Tick(kPastReopen);
        store.WaitForWrites();
        CHILD_CHECK(store.SavingWorks());
        CHILD_CHECK(store.PendingChanges() == 0);
        store.Close();
        _exit(0);
    }
    // Only the child writes `ready`: a child that stops early ends the read.
    close(ready[1]);
    char byte = 0;
    bool reachedTheRefusal = read(ready[0], &byte, 1) == 1;
    if (!refusal.inPlayerProcess) refusal.block(Folder(), false);
    byte = 1;
    EXPECT_EQ(write(go[1], &byte, 1), 1);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(reachedTheRefusal);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "see the player side's line above";
    EXPECT_EQ(StoredText(Folder() / "settings.db", "MONEY"), "950");
    EXPECT_EQ(StoredText(Folder() / "settings.db", "CURRENT_LEVEL"), "4");
    for (int fd : {ready[0], go[0], go[1]}) close(fd);
}

INSTANTIATE_TEST_SUITE_P(
    Disks, UnwritableDiskTest,
    testing::Values(std::tuple{kRefusals[0], true}, std::tuple{kRefusals[1], true}, std::tuple{kRefusals[2], true},
                    std::tuple{kRefusals[2], false}),
    [](const testing::TestParamInfo<std::tuple<Refusal, bool>>& caseInfo) {
        return std::string(std::get<0>(caseInfo.param).name) + (std::get<1>(caseInfo.param) ? "AtStart" : "DuringPlay");
    });

// The read-only load names its file as a URI: a path that begins with "//",
// holds '?', '#' or '%', or is relative still names that file, with or
// without a log beside it.
TEST(ReadOnlyLoad, FindsItsFileWhateverThePathHolds) {
    TempFolder temp("volley-read-only");
    for (const std::string& name : {std::string("plain"), std::string("odd ?x=1#y%41"), std::string("100%")}) {
        const fs::path folder = temp.Path() / name;
        fs::create_directories(folder);
        const fs::path file = folder / "settings.db";
        {
            SqliteSettingsStore store(folder);
            store.SetString("MONEY", "900");
        }
        // A writer that has not copied its log into the file leaves a -wal to be read.
        sqlite3* writer = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &writer), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(writer, "PRAGMA wal_autocheckpoint=0; INSERT INTO prefs VALUES('LOGGED', 7)", nullptr,
                               nullptr, nullptr),
                  SQLITE_OK);
        const fs::path spellings[] = {file, "/" + file.string(), "//" + file.string(),
                                      fs::relative(file, fs::current_path())};
        for (bool withLog : {true, false}) {
            if (!withLog) {
                sqlite3_close(writer);  // the last connection copies the log in and removes it
                writer = nullptr;
                ASSERT_FALSE(fs::exists(file.string() + "-wal"));
            }
            for (const fs::path& spelling : spellings) {
                SCOPED_TRACE(spelling.string() + (withLog ? " with its log" : ""));
                MemorySettingsStore rows;
                std::string error;
                ASSERT_TRUE(SettingsDatabase::LoadReadOnly(spelling, rows, error)) << error;
                EXPECT_EQ(rows.GetString("MONEY"), "900");
                EXPECT_EQ(rows.GetInt("LOGGED"), 7);
            }
        }
    }
}

}  // namespace
}  // namespace volley::platform

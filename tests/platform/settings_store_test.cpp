/*
 * Checks a key-value settings store in two forms, one in memory and one kept in a SQLite file.
 * Behaviour they share runs as typed tests over both; the other tests open the SQLite store in a
 * temporary folder and look at its file through a second connection. A write is readable at once
 * but reaches the file later: Tick gathers pending writes into timed batches written on the
 * store's own thread, and WaitForWrites lets a test see the outcome. Save and CommitPending have
 * written by the time they return. Damaged, foreign and locked files test what is kept, logged and
 * retried.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/memory_settings_store.h"
#include "platform/settings_store.h"
#include "platform/sqlite_settings_store.h"
#include "support/error_log_capture.h"
#include "support/temp_folder.h"

namespace volley::platform {
namespace {

namespace fs = std::filesystem;

using test_support::ErrorLogCapture;
using test_support::TempFolder;

// A file that cannot be opened reads as an empty string.
std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The temporary stream closes at the end of the statement, so the bytes are in the file when this
// returns.
void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

std::string NumberedKey(int i) { return "QUEST_COLLECTED_" + std::to_string(i); }

// A second connection to the file, to look at it (or lock it) from outside the store.
class RawDatabase {
public:
    explicit RawDatabase(const fs::path& file) {
        // An expectation, because the ASSERT macros return from the function and cannot be used in
        // a constructor.
        EXPECT_EQ(sqlite3_open(file.c_str(), &db_), SQLITE_OK);
    }
    // Closing rolls back a transaction left open, so a blocker going out of scope also releases
    // its lock.
    ~RawDatabase() { sqlite3_close(db_); }

    std::string Text(const std::string& sql) {
        sqlite3_stmt* statement = nullptr;
        std::string result = "<error>";
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK) {
            int code = sqlite3_step(statement);
            if (code == SQLITE_ROW) {
                const unsigned char* text = sqlite3_column_text(statement, 0);
                // Copied here because the text belongs to the statement and is gone once that is
                // finalized.
                result = text ? reinterpret_cast<const char*>(text) : "<null>";
            } else if (code == SQLITE_DONE) {
                result = "<none>";
            }
        }
        // Also reached when preparing failed; finalizing a null statement does nothing.
        sqlite3_finalize(statement);
        return result;
    }
    // Reports failure instead of failing the test, so callers whose later steps depend on the
    // statement wrap it in ASSERT_TRUE.
    bool Execute(const std::string& sql) { return sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK; }

private:
    sqlite3* db_ = nullptr;
};

// ---------------------------------------------------------------------------
// Behaviour both stores share.

struct MemoryStoreMaker {
    // Takes the folder just to match the SQLite maker, so the typed fixture can build either store
    // the same way.
    static std::unique_ptr<SettingsStore> Make(const fs::path&) { return std::make_unique<MemorySettingsStore>(); }
};
struct SqliteStoreMaker {
    static std::unique_ptr<SettingsStore> Make(const fs::path& folder) {
        return std::make_unique<SqliteSettingsStore>(folder);
    }
};

template <typename Maker>
class SettingsStoreBehaviour : public testing::Test {
protected:
    TempFolder folder_{"volley-settings"};
    // Declared after the folder, so the store is made once the folder exists and is closed before
    // the folder object goes.
    std::unique_ptr<SettingsStore> store_ = Maker::Make(folder_.Path());
};

using StoreMakers = testing::Types<MemoryStoreMaker, SqliteStoreMaker>;
class StoreMakerNames {
public:
    template <typename T>
    static std::string GetName(int) {
        // Any maker other than the memory one is called "Sqlite", so a further maker needs a
        // branch of its own here.
        return std::is_same_v<T, MemoryStoreMaker> ? "Memory" : "Sqlite";
    }
};
TYPED_TEST_SUITE(SettingsStoreBehaviour, StoreMakers, StoreMakerNames);

TYPED_TEST(SettingsStoreBehaviour, AbsentKeysReadTheCallersDefault) {
    // The fixture is a dependent base in a typed test, so its members are found only through
    // this->.
    SettingsStore& store = *this->store_;
    EXPECT_FALSE(store.HasKey("CURRENT_LEVEL"));
    EXPECT_EQ(store.GetInt("CURRENT_LEVEL"), 0);
    EXPECT_EQ(store.GetInt("CURRENT_LEVEL", 1), 1);
    EXPECT_EQ(store.GetString("MONEY"), "");
    EXPECT_EQ(store.GetString("MONEY", "0"), "0");
}

TYPED_TEST(SettingsStoreBehaviour, WritesAreSeenByLaterReads) {
    SettingsStore& store = *this->store_;
    // The limits of 32 bits are included, and 7 is left out because it is the default in the read
    // below and would hide a lost write.
    const int32_t numbers[] = {0, -1, 20, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()};
    for (int32_t number : numbers) {
        store.SetInt("TAP_DAMAGE", number);
        EXPECT_EQ(store.GetInt("TAP_DAMAGE", 7), number);
    }
    // Covers a number too large for any integer type, an empty text and one with a zero byte
    // inside. That one needs its explicit length, or it would be cut to "a".
    const std::string texts[] = {"0", "79228162514264337593543950335", "", std::string("a\0b", 3), "12/23/2026 05:24:00"};
    for (const std::string& text : texts) {
        store.SetString("MONEY", text);
        EXPECT_TRUE(store.HasKey("MONEY"));
        EXPECT_EQ(store.GetString("MONEY", "default"), text);
    }
}

TYPED_TEST(SettingsStoreBehaviour, ReadOfTheOtherKindGivesTheDefault) {
    SettingsStore& store = *this->store_;
    store.SetInt("SOUND", 1);
    store.SetString("MONEY", "42");  // digits, but still a text
    // A value of the other kind is not converted. The caller gets its default even though the key
    // exists, and HasKey still says so.
    EXPECT_EQ(store.GetString("SOUND", "none"), "none");
    EXPECT_EQ(store.GetInt("MONEY", -5), -5);
    EXPECT_TRUE(store.HasKey("SOUND"));
    EXPECT_TRUE(store.HasKey("MONEY"));

    store.SetString("SOUND", "on");  // a later write may change the kind
    EXPECT_EQ(store.GetInt("SOUND", -1), -1);
    EXPECT_EQ(store.GetString("SOUND"), "on");
}

TYPED_TEST(SettingsStoreBehaviour, DeleteAllForgetsEveryKeyAndLaterWritesCount) {
    SettingsStore& store = *this->store_;
    store.SetInt("CURRENT_LEVEL", 12);
    store.SetString("MONEY", "5000");
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("CURRENT_LEVEL"));
    EXPECT_FALSE(store.HasKey("MONEY"));
    EXPECT_EQ(store.GetInt("CURRENT_LEVEL", 1), 1);

    // Written after the wipe, so the Save that follows must not let the deletion take this value
    // along.
    store.SetInt("IsGameReset", 1);
    store.Save();
    EXPECT_EQ(store.GetInt("IsGameReset"), 1);
}

TEST(SettingsAccess, ScopedStoreIsReachedAndThePreviousOneComesBack) {
    MemorySettingsStore outer;
    MemorySettingsStore inner;
    ScopedSettings installOuter(outer);
    {
        ScopedSettings installInner(inner);
        Settings().SetInt("SOUND", 1);
    }
    // The inner scope has ended, so this write must reach the outer store and leave the 1 in the
    // inner one.
    Settings().SetInt("SOUND", 0);
    EXPECT_EQ(inner.GetInt("SOUND", -1), 1);
    EXPECT_EQ(outer.GetInt("SOUND", -1), 0);
}

TEST(SettingsAccessDeathTest, ReachingTheStoreWithNoneInstalledNamesTheFix) {
    // Clears the installed store, so the test does not depend on what ran before it.
    SetSettings(nullptr);
    // The statement runs in a child process, and its error output must contain this text.
    EXPECT_DEATH(Settings(), "SetSettings");
}

// ---------------------------------------------------------------------------
// The SQLite file.

class SqliteSettingsStoreTest : public testing::Test {
protected:
    fs::path File() const { return folder_.Path() / "settings.db"; }
    // Returned by pointer, so that a test can close the store by resetting it or by ending a
    // scope, then open the file again.
    std::unique_ptr<SqliteSettingsStore> Open(SqliteSettingsOptions options = {}) {
        return std::make_unique<SqliteSettingsStore>(folder_.Path(), options);
    }
    // Lists files moved aside, including sidecars such as the write-ahead log, which carry the
    // same prefix. A reverse search limited to position 0 amounts to a "starts with" test.
    std::vector<fs::path> AsideFiles() const {
        std::vector<fs::path> found;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder_.Path()))
            if (entry.path().filename().string().rfind("settings.db.corrupt-", 0) == 0) found.push_back(entry.path());
        return found;
    }

    TempFolder folder_{"volley-settings"};
};

TEST_F(SqliteSettingsStoreTest, ValuesAndTheirKindsSurviveAReopen) {
    {
        auto store = Open();
        store->SetString("MONEY", "123456789012345678901234567");
        store->SetInt("CURRENT_LEVEL", 7);
        store->SetInt("OFFLINE", -3);
        // No Save here: closing the store at the end of the scope must write what is pending.
        store->SetString("OLD_LOGIN_TIME", "");
    }
    auto store = Open();
    EXPECT_EQ(store->GetString("MONEY"), "123456789012345678901234567");
    EXPECT_EQ(store->GetInt("CURRENT_LEVEL"), 7);
    EXPECT_EQ(store->GetInt("OFFLINE"), -3);
    // An empty text is a value, so its key has to exist after the reopen.
    EXPECT_TRUE(store->HasKey("OLD_LOGIN_TIME"));
    EXPECT_EQ(store->GetString("CURRENT_LEVEL", "x"), "x");
    EXPECT_FALSE(store->HasKey("SOUND"));
}

TEST_F(SqliteSettingsStoreTest, FileHoldsIntegersAsIntegerAndTextsAsText) {
    auto store = Open();
    store->SetInt("CURRENT_LEVEL", 7);
    store->SetString("MONEY", "7");
    store->Save();
    RawDatabase raw(File());
    EXPECT_EQ(raw.Text("SELECT typeof(value) FROM prefs WHERE key = 'CURRENT_LEVEL'"), "integer");
    EXPECT_EQ(raw.Text("SELECT typeof(value) FROM prefs WHERE key = 'MONEY'"), "text");
    // WAL mode is recorded in the file itself, so a separate connection sees it too.
    EXPECT_EQ(raw.Text("PRAGMA journal_mode"), "wal");
}

// The game never writes these kinds, but a hand-edited or foreign file may
// hold them: they load as text (so a checked read can convert them or keep
// them aside) and the row stays as it was until the game writes the key.
TEST_F(SqliteSettingsStoreTest, RowsOfAKindTheStoreNeverWritesLoadAsText) {
    struct Row {
        const char* sqlValue;
        std::string loadsAs;
    };
    // Whole numbers of five billion do not fit in 32 bits, so they load as their digits. Blobs
    // load as their raw bytes: x'35303030' is the text "5000". In the last row "A" is a separate
    // literal, because it would otherwise be read as part of the \xff escape.
    const Row rows[] = {{"5000000000", "5000000000"},
                        {"-5000000000", "-5000000000"},
                        {"12.5", "12.5"},
                        {"x'35303030'", "5000"},
                        {"x'00ff41'", std::string("\0\xff" "A", 3)}};
    // Opens and closes the store once so that the prefs table exists before rows are put in from
    // outside.
    Open().reset();
    {
        RawDatabase raw(File());
        for (size_t i = 0; i < std::size(rows); ++i)
            ASSERT_TRUE(raw.Execute("INSERT INTO prefs VALUES('K" + std::to_string(i) + "', " + rows[i].sqlValue + ")"));
    }
    auto store = Open();
    for (size_t i = 0; i < std::size(rows); ++i) {
        const std::string key = "K" + std::to_string(i);
        const SettingValue* value = store->Find(key);
        ASSERT_NE(value, nullptr) << rows[i].sqlValue;
        ASSERT_TRUE(std::holds_alternative<std::string>(*value)) << rows[i].sqlValue;
        EXPECT_EQ(std::get<std::string>(*value), rows[i].loadsAs) << rows[i].sqlValue;
    }
    // Nothing was set, so saving must not rewrite the rows; K3 is still a blob afterwards although
    // it was loaded as text.
    store->Save();
    RawDatabase raw(File());
    EXPECT_EQ(raw.Text("SELECT typeof(value) FROM prefs WHERE key = 'K3'"), "blob");
}

// The file is outside input: code stored in it must not change what the
// store's own writes do.
TEST_F(SqliteSettingsStoreTest, ATriggerStoredInTheFileDoesNotRunOnTheStoresWrites) {
    Open().reset();
    {
        RawDatabase raw(File());
        ASSERT_TRUE(raw.Execute("CREATE TRIGGER wipe AFTER INSERT ON prefs BEGIN DELETE FROM prefs; END"));
    }
    {
        auto store = Open();
        store->SetString("MONEY", "900");
        store->Save();
    }
    RawDatabase raw(File());
    EXPECT_EQ(raw.Text("SELECT value FROM prefs WHERE key = 'MONEY'"), "900");
}

// Found by fuzzing: a file whose rows read well (it passes the check at open)
// but whose key index is out of order refuses every write. It is moved aside
// and every value read from it goes to a fresh file.
TEST_F(SqliteSettingsStoreTest, AFileFoundDamagedWhenWrittenIsMovedAsideAndEveryValueKept) {
    // Put in place before the first open, so the store starts on the damaged file.
    fs::copy_file(fs::path(VOLLEY_SOURCE_DIR) / "tests/platform/data/index_out_of_order.db", File());
    ErrorLogCapture log;
    {
        auto store = Open();
        // Reading succeeds, which shows that the damage was not found at open. It comes to light
        // with the write that follows.
        ASSERT_EQ(store->GetInt("FIRST_LAUNCH"), 1);
        store->SetString("MONEY", "12");
        store->Save();
        // By the time Save returns, the file has been replaced and the write repeated, so saving
        // counts as working.
        EXPECT_TRUE(store->SavingWorks());
    }
    EXPECT_EQ(log.ErrorLines().size(), 1u);
    EXPECT_EQ(AsideFiles().size(), 1u);
    auto store = Open();
    EXPECT_EQ(store->GetString("MONEY"), "12");
    // This run never set the key; it is here because the fresh file received the loaded values as
    // well as the new one.
    EXPECT_EQ(store->GetInt("FIRST_LAUNCH"), 1);
    EXPECT_TRUE(store->HasKey("QUEST_PROGRESSION_9"));
    EXPECT_TRUE(store->HasKey("QUES._PROGRESSION_3")) << "the damaged key is kept as it was read";
}

TEST_F(SqliteSettingsStoreTest, DeleteAllReachesTheFileAndKeepsLaterWrites) {
    {
        auto store = Open();
        store->SetString("MONEY", "900");
        store->SetInt("CURRENT_LEVEL", 4);
        store->Save();
        store->DeleteAll();
        // Comes after the wipe, so the file must apply the deletion first and this write second.
        store->SetInt("IsGameReset", 1);
        store->Save();
    }
    auto store = Open();
    EXPECT_FALSE(store->HasKey("MONEY"));
    EXPECT_FALSE(store->HasKey("CURRENT_LEVEL"));
    EXPECT_EQ(store->GetInt("IsGameReset"), 1);
}

TEST_F(SqliteSettingsStoreTest, TickBatchesPendingWritesIntoOneTransactionASecond) {
    auto store = Open();
    RawDatabase raw(File());
    // A thousand writes fall on 250 keys. Key 249 is last written with i = 999, since 999 % 250 is
    // 249, so one row per key with its newest value should reach the file.
    for (int i = 0; i < 1000; ++i) store->SetString("QUEST_PROGRESSION_" + std::to_string(i % 250), std::to_string(i));

    store->Tick(0.5);
    // Waits for the writing thread even though no batch is due, so that a batch sent too early
    // would be seen.
    store->WaitForWrites();
    EXPECT_EQ(store->CommittedTransactions(), 0u);
    EXPECT_EQ(raw.Text("SELECT count(*) FROM prefs"), "0");

    // 0.5 and 0.6 make 1.1 seconds, past the one-second interval.
    store->Tick(0.6);
    store->WaitForWrites();
    EXPECT_EQ(store->CommittedTransactions(), 1u);
    EXPECT_EQ(raw.Text("SELECT count(*) FROM prefs"), "250");
    EXPECT_EQ(raw.Text("SELECT value FROM prefs WHERE key = 'QUEST_PROGRESSION_249'"), "999");

    store->SetString("MONEY", "1");  // within a second of the last commit: waits
    store->Tick(0.9);
    store->WaitForWrites();
    EXPECT_EQ(store->CommittedTransactions(), 1u);
    // 0.9 and 0.2 since the last commit again pass the second.
    store->Tick(0.2);
    store->WaitForWrites();
    EXPECT_EQ(store->CommittedTransactions(), 2u);
    EXPECT_EQ(store->PendingChanges(), 0u);

    store->Tick(5.0);  // nothing pending: nothing to write
    store->WaitForWrites();
    EXPECT_EQ(store->CommittedTransactions(), 2u);
    store->SetString("MONEY", "2");  // the last commit is long past: goes with the next frame
    store->Tick(0.016);
    store->WaitForWrites();
    EXPECT_EQ(store->CommittedTransactions(), 3u);
}

TEST_F(SqliteSettingsStoreTest, RewritingTheHeldValuesLeavesNothingToWrite) {
    {
        auto store = Open();
        store->SetInt("MONEY", 0);
        store->SetString("lastLogin", "12/23/2026 23:23:36");
        store->Save();
    }
    auto store = Open();
    // The same values as loaded from the file, so neither counts as a change.
    store->SetInt("MONEY", 0);
    store->SetString("lastLogin", "12/23/2026 23:23:36");
    EXPECT_EQ(store->PendingChanges(), 0u);
    store->Save();
    EXPECT_EQ(store->CommittedTransactions(), 0u);

    store->SetString("MONEY", "0");  // the same digits as a text are another value
    store->SetInt("MONEY", 0);       // and back: still one change to write
    EXPECT_EQ(store->PendingChanges(), 1u);
    store->SetString("lastLogin", "12/24/2026 08:00:00");
    store->Save();
    // Two changed keys go in a single transaction. The count starts again with each opened store,
    // so the first scope's commit is not in it.
    EXPECT_EQ(store->CommittedTransactions(), 1u);
    RawDatabase raw(File());
    EXPECT_EQ(raw.Text("SELECT value FROM prefs WHERE key = 'lastLogin'"), "12/24/2026 08:00:00");
}

TEST_F(SqliteSettingsStoreTest, SaveAndCommitPendingWriteAtOnce) {
    auto store = Open();
    RawDatabase raw(File());
    store->SetInt("SOUND", 1);
    store->CommitPending();
    // Read without WaitForWrites, because CommitPending returns after the value is in the file.
    // The same holds for Save below.
    EXPECT_EQ(raw.Text("SELECT value FROM prefs WHERE key = 'SOUND'"), "1");

    store->SetInt("SOUND", 0);
    store->Save();
    EXPECT_EQ(raw.Text("SELECT value FROM prefs WHERE key = 'SOUND'"), "0");
    EXPECT_EQ(store->CommittedTransactions(), 2u);

    store->Save();  // nothing new: no empty transaction
    store->CommitPending();
    EXPECT_EQ(store->CommittedTransactions(), 2u);
}

TEST_F(SqliteSettingsStoreTest, SavedValuesSurviveTheProcessBeingKilled) {
    // The store is created in the child, after the fork, since neither a SQLite connection nor a
    // running thread can be carried across one.
    pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // No destructor, no Close: only what Save() made durable counts.
        auto* store = new SqliteSettingsStore(folder_.Path());
        for (int i = 0; i < 200; ++i) store->SetInt(NumberedKey(i), i);
        store->SetString("MONEY", "31415926535");
        store->Save();
        // The kill cannot be caught, so no destructor or exit handler gets a chance to write
        // anything more.
        raise(SIGKILL);
        // Reached only if the signal could not be raised; it ends the child without running the
        // test program's exit handlers.
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    // Proves the child got as far as its own kill and did not die of something else before saving.
    ASSERT_EQ(WTERMSIG(status), SIGKILL);

    {
        // Checked from outside and closed again before the store opens the file.
        RawDatabase raw(File());
        EXPECT_EQ(raw.Text("PRAGMA integrity_check"), "ok");
    }
    auto store = Open();
    // The default of -1 tells a lost key from the stored 0 of the first one.
    for (int i = 0; i < 200; ++i) EXPECT_EQ(store->GetInt(NumberedKey(i), -1), i);
    EXPECT_EQ(store->GetString("MONEY"), "31415926535");
}

struct BadFileCase {
    const char* name;
    // Writes the bad file into the folder; returns the bytes that must be kept.
    std::string (*make)(const fs::path& folder);
    // Also puts a made-up write-ahead log beside the file, which must be moved along with it.
    bool withWal;
};

void PrintTo(const BadFileCase& bad, std::ostream* out) { *out << bad.name; }

std::string WriteGarbage(const fs::path& folder) {
    std::string bytes(3000, '\0');
    // A fixed pattern, the same in each run: the first bytes are 7, 138 and 18, which is not how a
    // SQLite file begins.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((i * 131 + 7) % 251);
    WriteBytes(folder / "settings.db", bytes);
    return bytes;
}

// The inner scope closes the store so that its rows are in the main file before it is cut in half.
// The start of the file still looks like a database, but pages it refers to are gone.
std::string WriteTruncatedDatabase(const fs::path& folder) {
    {
        SqliteSettingsStore store(folder);
        for (int i = 0; i < 2000; ++i) store.SetString("QUEST_PROGRESSION_" + std::to_string(i), std::string(60, 'x'));
    }
    fs::path file = folder / "settings.db";
    fs::resize_file(file, fs::file_size(file) / 2);
    return ReadBytes(file);
}

// A sound database whose prefs table has other columns. The store must put it aside rather than
// write into it.
std::string WriteForeignTable(const fs::path& folder) {
    {
        RawDatabase raw(folder / "settings.db");
        raw.Execute("CREATE TABLE prefs(name TEXT, amount INTEGER)");
    }
    return ReadBytes(folder / "settings.db");
}

class UnreadableFileTest : public SqliteSettingsStoreTest, public testing::WithParamInterface<BadFileCase> {};

TEST_P(UnreadableFileTest, IsMovedAsideAndAFreshStoreStarts) {
    const BadFileCase& bad = GetParam();
    const std::string original = bad.make(folder_.Path());
    const std::string wal = "not really a write-ahead log";
    if (bad.withWal) WriteBytes(folder_.Path() / "settings.db-wal", wal);

    // Starts after the bad file is made, so that only messages from the opening below are counted.
    ErrorLogCapture log;
    auto store = Open();
    std::vector<std::string> errors = log.ErrorLines();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("settings.db"), std::string::npos) << errors[0];

    std::vector<fs::path> aside = AsideFiles();
    ASSERT_FALSE(aside.empty());
    // A name sorts before the same name with a suffix, so the smallest one is the main file.
    const fs::path mainAside = *std::min_element(aside.begin(), aside.end());  // the sidecars add a suffix
    // Compared inside EXPECT_TRUE so that a failure does not print thousands of raw bytes.
    EXPECT_TRUE(ReadBytes(mainAside) == original) << "the moved file differs from the bad one";
    EXPECT_NE(errors[0].find(mainAside.filename().string()), std::string::npos) << errors[0];
    if (bad.withWal) {
        // The log keeps its "-wal" ending on the new name, so it still belongs to the moved file
        // and is not taken for the fresh file's log.
        EXPECT_TRUE(ReadBytes(mainAside.string() + "-wal") == wal);
    }

    EXPECT_TRUE(store->IsPersistent());
    // The truncated database held this key; the fresh store starts without it.
    EXPECT_FALSE(store->HasKey("QUEST_PROGRESSION_1"));
    store->SetString("MONEY", "10");
    // Closing writes the value, and the reopen below shows that the fresh file works.
    store.reset();
    EXPECT_EQ(Open()->GetString("MONEY"), "10");
}

INSTANTIATE_TEST_SUITE_P(BadFiles, UnreadableFileTest,
                         testing::Values(BadFileCase{"Garbage", WriteGarbage, false},
                                         BadFileCase{"GarbageWithWal", WriteGarbage, true},
                                         BadFileCase{"TruncatedDatabase", WriteTruncatedDatabase, false},
                                         BadFileCase{"ForeignPrefsTable", WriteForeignTable, false}),
                         [](const testing::TestParamInfo<BadFileCase>& caseInfo) { return caseInfo.param.name; });

TEST_F(SqliteSettingsStoreTest, WriteErrorKeepsValuesLogsOnceAndRetries) {
    // A wait of one millisecond makes a blocked write fail at once instead of holding up the test.
    auto store = Open(SqliteSettingsOptions{.commitIntervalSeconds = 1.0, .busyTimeoutMs = 1});
    RawDatabase blocker(File());
    // Holds the write lock from the second connection, so the store's batches fail until the
    // rollback.
    ASSERT_TRUE(blocker.Execute("BEGIN EXCLUSIVE"));

    ErrorLogCapture log;
    store->SetString("MONEY", "777");
    store->Tick(1.1);
    store->WaitForWrites();
    store->SetInt("CURRENT_LEVEL", 3);
    store->Tick(1.1);
    store->WaitForWrites();
    store->Save();
    // Two batches and a Save have failed by now, but a run of failures is logged just once.
    EXPECT_EQ(log.ErrorLines().size(), 1u);
    EXPECT_EQ(store->CommittedTransactions(), 0u);
    // Both keys are still waiting; a failed batch must not drop its changes.
    EXPECT_EQ(store->PendingChanges(), 2u);
    EXPECT_EQ(store->GetString("MONEY"), "777");

    ASSERT_TRUE(blocker.Execute("ROLLBACK"));
    store->Tick(0.5);
    store->WaitForWrites();
    EXPECT_EQ(store->CommittedTransactions(), 0u);  // the retry waits for the next interval
    store->Tick(0.6);
    store->WaitForWrites();
    EXPECT_EQ(store->CommittedTransactions(), 1u);
    EXPECT_EQ(store->PendingChanges(), 0u);
    EXPECT_EQ(blocker.Text("SELECT value FROM prefs WHERE key = 'MONEY'"), "777");
    EXPECT_EQ(blocker.Text("SELECT value FROM prefs WHERE key = 'CURRENT_LEVEL'"), "3");
}

// The file is written on the store's own thread from copies: what the game
// writes meanwhile is never torn into the batch, and a batch that fails
// leaves the newest values (not the copies) to the next one.
TEST_F(SqliteSettingsStoreTest, WritesDuringABatchGoWithTheNextOne) {
    struct Case {
        const char* name;
        bool fails;
        bool wipeDuringTheBatch;
        // Counts what waits after the first batch. When it was written, just the "2" set meanwhile
        // is left; when it failed, the level it carried waits as well.
        std::size_t pendingAfter;  // once the batch is done
        const char* moneyOnFile;   // after the next batch
        const char* levelOnFile;
    };
    const Case cases[] = {
        {"written", false, false, 1, "2", "3"},
        {"failed", true, false, 2, "2", "3"},
        {"failed, then everything wiped", true, true, 2, "2", "<none>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with an empty folder; the previous store was closed at the end of its
        // turn of the loop.
        fs::remove_all(folder_.Path());
        fs::create_directories(folder_.Path());
        auto store = Open(SqliteSettingsOptions{.commitIntervalSeconds = 1.0, .busyTimeoutMs = 1});
        RawDatabase blocker(File());
        if (c.fails) {
            ASSERT_TRUE(blocker.Execute("BEGIN EXCLUSIVE"));
        }
        ErrorLogCapture log;
        store->SetString("MONEY", "1");
        store->SetInt("CURRENT_LEVEL", 3);
        // Hands a batch holding "1" and 3 to the writing thread. What follows may run while it is
        // being written.
        store->Tick(1.1);
        if (c.wipeDuringTheBatch) store->DeleteAll();
        store->SetString("MONEY", "2");
        store->WaitForWrites();
        EXPECT_EQ(store->CommittedTransactions(), c.fails ? 0u : 1u);
        EXPECT_EQ(store->SavingWorks(), !c.fails);
        EXPECT_EQ(store->PendingChanges(), c.pendingAfter);
        if (!c.fails) {
            // The file has the value as it was when the batch was formed, not the "2" set after
            // it.
            EXPECT_EQ(blocker.Text("SELECT value FROM prefs WHERE key = 'MONEY'"), "1");
        }

        if (c.fails) {
            ASSERT_TRUE(blocker.Execute("ROLLBACK"));
        }
        // The second batch must bring the newest values, so a failed "1" may not come back over
        // the "2".
        store->Tick(1.1);
        store->WaitForWrites();
        EXPECT_EQ(store->PendingChanges(), 0u);
        EXPECT_TRUE(store->SavingWorks());
        EXPECT_EQ(blocker.Text("SELECT value FROM prefs WHERE key = 'MONEY'"), c.moneyOnFile);
        EXPECT_EQ(blocker.Text("SELECT value FROM prefs WHERE key = 'CURRENT_LEVEL'"), c.levelOnFile);
        EXPECT_EQ(log.ErrorLines().size(), c.fails ? 1u : 0u);
    }
}

// Quitting or going to the background while a batch is being written.
TEST_F(SqliteSettingsStoreTest, ABatchBeingWrittenIsFinishedBeforeTheStoreLetsGo) {
    {
        auto store = Open();
        store->SetString("MONEY", "1");
        store->Tick(1.1);
        store->SetInt("CURRENT_LEVEL", 4);
        store->CommitPending();
        EXPECT_EQ(store->PendingChanges(), 0u);
        // One transaction for the batch that Tick started and one for the level: CommitPending
        // finishes the first before it writes the rest.
        EXPECT_EQ(store->CommittedTransactions(), 2u);
        store->SetString("MONEY", "5");
        // The scope ends right after this batch is started, so closing the store has to see it
        // through.
        store->Tick(1.1);
    }
    auto store = Open();
    EXPECT_EQ(store->GetString("MONEY"), "5");
    EXPECT_EQ(store->GetInt("CURRENT_LEVEL"), 4);
}

// Another program holding the file's lock when the game starts: what is
// there is still loaded, and the writes wait until the lock goes.
TEST_F(SqliteSettingsStoreTest, AFileLockedAtStartIsStillLoadedAndWrittenOnceFree) {
    {
        auto store = Open();
        store->SetString("MONEY", "900");
    }
    RawDatabase blocker(File());
    ASSERT_TRUE(blocker.Execute("BEGIN EXCLUSIVE"));
    // An uncommitted change, so the lock belongs to a write that is really under way. The store
    // must load the last committed state, where MONEY is 900.
    ASSERT_TRUE(blocker.Execute("INSERT OR REPLACE INTO prefs VALUES('OTHER', 1)"));

    auto store = Open(SqliteSettingsOptions{.commitIntervalSeconds = 1.0, .busyTimeoutMs = 1});
    EXPECT_EQ(store->GetString("MONEY"), "900");
    store->SetString("MONEY", "950");
    store->Tick(5.1);
    store->WaitForWrites();
    // The value set above is readable but cannot reach the file while the lock is held.
    EXPECT_FALSE(store->SavingWorks());

    ASSERT_TRUE(blocker.Execute("ROLLBACK"));
    store->Tick(5.1);
    store->WaitForWrites();
    EXPECT_TRUE(store->SavingWorks());
    EXPECT_EQ(store->PendingChanges(), 0u);
    EXPECT_EQ(blocker.Text("SELECT value FROM prefs WHERE key = 'MONEY'"), "950");
}

// Every batch is copied into the file and the log emptied, so a nearly full
// disk is not filled by the log itself.
TEST_F(SqliteSettingsStoreTest, TheLogStaysSmallHoweverLongThePlayGoesOn) {
    auto store = Open();
    const std::string filler(200, 'x');
    std::uintmax_t largestLog = 0;
    for (int batch = 0; batch < 60; ++batch) {
        // Twenty values of over 200 bytes make at least 4000 bytes a batch. Sixty batches would
        // add 240,000 bytes if the log were never emptied, well above the 65,536 allowed below.
        for (int key = 0; key < 20; ++key) store->SetString(NumberedKey(key), filler + std::to_string(batch));
        store->Tick(1.1);
        store->WaitForWrites();
        std::error_code missing;
        // The log may be absent between batches and then counts as 0. The error code keeps the
        // existence check from throwing.
        largestLog = std::max(largestLog, fs::exists(File().string() + "-wal", missing)
                                              ? fs::file_size(File().string() + "-wal") : 0);
    }
    EXPECT_EQ(store->CommittedTransactions(), 60u);
    EXPECT_LE(largestLog, 64u * 1024) << "bytes in the log at its largest";
}

TEST_F(SqliteSettingsStoreTest, AFolderThatCannotHoldTheFileLeavesAWorkingMemoryStore) {
    WriteBytes(folder_.Path() / "not-a-folder", "x");
    ErrorLogCapture log;
    // The path names a plain file, so no folder can be made there and no database opened in it.
    SqliteSettingsStore store(folder_.Path() / "not-a-folder");
    EXPECT_EQ(log.ErrorLines().size(), 1u);
    EXPECT_FALSE(store.IsPersistent());
    store.SetInt("SOUND", 1);
    // Saving without a file must do no harm: the value is still readable from memory afterwards.
    store.Save();
    EXPECT_EQ(store.GetInt("SOUND"), 1);
}

}  // namespace
}  // namespace volley::platform

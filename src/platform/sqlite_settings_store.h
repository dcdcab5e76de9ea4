#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/detail/settings_database.h"
#include "platform/memory_settings_store.h"
#include "platform/settings_file_lock.h"
#include "platform/settings_store.h"
#include "platform/worker_thread.h"

namespace volley::platform {

struct SqliteSettingsOptions {
    // Pending writes reach the file at most this often from Tick.
    double commitIntervalSeconds = 1.0;
    // Nothing else should hold the file; if something does, a frame must not
    // stall on it: the commit fails and is retried at the next interval.
    int busyTimeoutMs = 50;
    // A file that could only be read (or not made at all) is tried for
    // writing again this often.
    double reopenIntervalSeconds = 5.0;
};

// The game's settings store: <data folder>/settings.db. Everything is loaded
// at open and every read and write is served from memory; changes reach the
// file in one transaction from Tick (at most once per interval), on Save()
// (synced at once), on CommitPending() and on Close().
//
// A file that is not a readable database, or whose prefs table is not of the
// store's own shape (a view, no primary key, a key stored twice), is renamed
// to settings.db.corrupt-<UTC time> (with its -wal and -shm) and the game
// starts on a fresh store, with one error line in the log. A failed write keeps the
// changes pending in memory, logs once until a write works again, and is
// retried at the next commit (after a checkpoint, which frees the log's space
// on a full disk). After every batch the log is emptied into the file.
//
// A file that cannot be opened for writing (read-only file or folder, full
// disk) is loaded read-only and played on; opening it for writing is tried
// again every reopenIntervalSeconds and the changes kept meanwhile are then
// written. A file that cannot even be read is left untouched for the run.
// A file found damaged only when written is moved aside like an unreadable
// one, and every value the game holds goes to a fresh file.
//
// Only one copy of the game may write the file: the store holds a lock on
// the file itself (SettingsFileLock) from before its first read to Close().
// A file another copy holds is left alone for the run: nothing is read from
// it or written to it, and the store works from memory with one error line.
//
// The file is written on a thread of the store's own, so a frame never waits
// on the disk: Tick hands a copy of the pending values over (one batch at a
// time) and picks up how it went on a later frame. Save(), CommitPending()
// and Close() wait for that thread. The browser build has no threads and
// writes on the calling thread.
class SqliteSettingsStore : public SettingsStore {
public:
    static constexpr std::string_view kFileName = "settings.db";

    // `lock` is the file's lock when the caller took it already (to refuse a
    // second copy before anything else starts); otherwise the store takes it.
    explicit SqliteSettingsStore(const std::filesystem::path& dataFolder, SqliteSettingsOptions options = {},
                                 SettingsFileLock lock = {});
    ~SqliteSettingsStore() override;
    SqliteSettingsStore(const SqliteSettingsStore&) = delete;
    SqliteSettingsStore& operator=(const SqliteSettingsStore&) = delete;

    void SetInt(std::string_view key, int32_t value) override;
    void SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) override;
    const SettingValue* Find(std::string_view key) const override { return cache_.Find(key); }
    std::vector<std::string> Keys() const override { return cache_.Keys(); }
    void DeleteAll() override;
    void Save() override;
    void Tick(double realSecondsElapsed) override;
    void CommitPending() override;

    // Commits what is pending and lets go of the file (also done by the
    // destructor). The values stay readable; later writes stay in memory.
    void Close();

    // False when the file could not be opened: the store then works from
    // memory only for this run.
    bool IsPersistent() const { return database_ != nullptr; }
    // Another copy of the game held the file, so this store leaves it alone.
    bool HeldByAnotherCopy() const { return heldByAnotherCopy_; }
    bool SavingWorks() const override { return database_ != nullptr && !writeFailing_; }
    // Transactions written to the file so far (as picked up by the last Tick or wait).
    uint64_t CommittedTransactions() const { return committedTransactions_; }
    // Keys (and a pending delete-all) not yet written to the file, the batch
    // being written included.
    std::size_t PendingChanges() const;
    // Blocks until the batch being written is done and takes in how it went.
    void WaitForWrites();

private:
    int32_t ReadInt(std::string_view key, int32_t defaultValue) override;
    std::string ReadString(std::string_view key, std::string_view defaultValue) override;

    void OpenOrStartFresh();
    // Holds the lock on the file now at file_; false when another copy holds it.
    bool LockTheFile();
    void PlayOnWithoutWriting(const std::string& openError);
    void TryReopen();
    bool WriteAllToAFreshFile();
    // One batch as handed to the writing thread: copies, so the game's
    // writes meanwhile do not touch it.
    struct Batch {
        struct Entry {
            std::string key;
            std::optional<SettingValue> value;  // nullopt deletes the key
        };
        bool deleteAllFirst = false;
        bool durable = false;
        std::vector<Entry> entries;
        std::size_t count = 0;  // entries beyond it are kept only for their memory
    };
    struct Outcome {
        bool written = false;
        bool checkpointed = false;
        bool foundDamage = false;  // the file refused the write as malformed
        std::string error;
    };

    void MarkDirty(std::string_view key);
    // Hands the pending changes over; false when there is no file to write.
    bool HandOver(bool durable);
    // Runs on the writing thread: the only code that touches database_ once open.
    void WriteBatch();
    void SyncLog();
    // Takes in a finished batch; with `wait`, waits for it first.
    void CollectOutcome(bool wait);
    bool Commit(bool durable);
    void ReportWrite(bool written, const std::string& error);
    void LogUnwritten() const;

    std::filesystem::path file_;
    SqliteSettingsOptions options_;
    MemorySettingsStore cache_;
    using DirtyKeys = std::set<std::string, std::less<>>;
    DirtyKeys dirtyKeys_;
    std::vector<DirtyKeys::node_type> spareKeys_;  // nodes of keys committed, for the next ones marked
    bool deleteAllPending_ = false;
    // Commits since the last sync to disk that a power loss could still undo.
    bool unsyncedCommits_ = false;
    bool writeFailing_ = false;
    // Writing is tried again from Tick; false when the file must be left alone.
    bool reopenPending_ = false;
    bool closed_ = false;
    bool movedAsideWhileWriting_ = false;
    bool heldByAnotherCopy_ = false;
    double secondsSinceReopen_ = 0.0;
    double secondsSinceCommit_ = 0.0;
    uint64_t committedTransactions_ = 0;
    SettingsFileLock lock_;  // before database_: released only after the connection closes
    std::unique_ptr<SettingsDatabase> database_;

    Batch inFlight_;        // the writing thread's while batchInFlight_
    bool batchInFlight_ = false;
    std::vector<SettingsDatabase::Change> changes_;  // the writing thread's own
    std::mutex outcomeMutex_;
    std::optional<Outcome> outcome_;  // set by the writing thread, taken by the game's
    WorkerThread writer_;  // last: stops (finishing its job) before the rest goes
};

}  // namespace volley::platform

#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/memory_settings_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace volley::platform {

// The SQLite file behind SqliteSettingsStore: one table
// prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL), integers stored as
// INTEGER and texts as TEXT, WAL journal. Knows nothing of batching or
// logging; the store decides when to write and what to report.
class SettingsDatabase {
public:
    struct OpenResult {
        std::unique_ptr<SettingsDatabase> database;  // null when the file can't be used
        bool unreadable = false;  // the file is not a database we can read (worth moving aside)
        std::string error;
    };

    // One change of a batch: the new value, or nullptr to delete the key.
    struct Change {
        std::string_view key;
        const SettingValue* value;
    };

    // Opens (creating if needed) and checks the file, then loads every row
    // into `rows` (cleared first). A prefs table of another shape than ours
    // (see ShapeProblem) makes the file unreadable. Rows of a kind the store never writes (a
    // number beyond 32 bits, a real, a blob) are loaded as text, so a checked
    // read can still convert them or keep them aside.
    static OpenResult Open(const std::filesystem::path& file, int busyTimeoutMs, MemorySettingsStore& rows);

    // Loads every row without writing anything, for a file that cannot be
    // opened for writing (read-only file or folder, a full disk). When even
    // a read-only open fails for want of the WAL's shared-memory file, the
    // main file alone is read. Returns false (and why) when nothing could be read.
    static bool LoadReadOnly(const std::filesystem::path& file, MemorySettingsStore& rows, std::string& error);

    // Renames the file (and its -wal and -shm) to <file>.corrupt-<UTC time>,
    // keeping every byte. Returns the new name of the main file.
    static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, std::string& error);

    ~SettingsDatabase();
    SettingsDatabase(const SettingsDatabase&) = delete;
    SettingsDatabase& operator=(const SettingsDatabase&) = delete;

    // Writes the batch in one transaction; on failure nothing of it stays
    // written. `durable` syncs this commit to the disk before returning.
    bool Write(bool deleteAllFirst, const std::vector<Change>& changes, bool durable, std::string& error);
    // The latest failed write found the file damaged (a check at open reads
    // the rows but not every index, so some damage only shows when writing).
    bool WriteFoundDamage() const { return writeFoundDamage_; }
    // Syncs commits made without `durable` by checkpointing the WAL.
    bool Checkpoint(std::string& error);
    // Copies the WAL into the file and empties it, so the log never grows
    // beyond one batch. Fails quietly while someone else reads the file.
    bool CheckpointAndTruncate(std::string& error);

private:
    struct StatementDeleter {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

    explicit SettingsDatabase(sqlite3* connection) : connection_(connection) {}

    int Check(std::string& error, bool& unreadable);
    int ShapeProblem(std::string& problem);
    int Configure(std::string& error);
    // The first column of the first row; nullopt on an error (or no row, unless that is fine).
    std::optional<std::string> FirstText(const char* sql, bool noRowIsFine = false);
    int PrepareStatements();
    int LoadRows(MemorySettingsStore& rows);
    static void LoadValue(MemorySettingsStore& rows, std::string_view key, sqlite3_stmt* select);
    int Step(const Statement& statement);
    int WriteChange(const Change& change);
    bool Execute(const char* sql, std::string& error);
    std::string LastError() const;

    sqlite3* connection_;
    std::string stepError_;  // message of the latest failed step, before reset clears it
    bool writeFoundDamage_ = false;
    Statement selectAll_, upsert_, deleteOne_, deleteAll_, begin_, commit_, rollback_;
};

}  // namespace volley::platform

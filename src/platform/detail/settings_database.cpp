#include "platform/detail/settings_database.h"

#include <sqlite3.h>

#include <unistd.h>

#include <ctime>
#include <fstream>
#include <limits>
#include <span>
#include <system_error>

namespace volley::platform {
namespace {

constexpr int kOpenFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
constexpr const char* kSidecarSuffixes[] = {"-wal", "-shm"};

// "1 key is", "3 keys are": `count` as SQLite printed it.
std::string CountOfKeys(const std::string& count) { return count + (count == "1" ? " key is" : " keys are"); }

// Codes that mean the bytes themselves are bad, as opposed to a lock, a full
// disk or a missing folder, which say nothing about the file's contents.
bool MeansUnreadable(int code) {
    int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string UtcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

std::filesystem::path WithSuffix(std::filesystem::path file, std::string_view suffix) {
    file += suffix;
    return file;
}

bool StartsLikeADatabase(const std::filesystem::path& file) {
    static constexpr std::string_view kMagic("SQLite format 3\0", 16);
    std::error_code failure;
    if (!std::filesystem::exists(file, failure) || std::filesystem::file_size(file, failure) == 0) return true;
    std::ifstream in(file, std::ios::binary);
    char header[16] = {};
    in.read(header, sizeof header);
    return in.gcount() == sizeof header && std::string_view(header, sizeof header) == kMagic;
}

bool AnyFileOf(const std::filesystem::path& file) {
    std::error_code ignored;
    return std::filesystem::exists(file, ignored) || std::filesystem::exists(WithSuffix(file, "-wal"), ignored);
}

// Two bad files in the same second must not overwrite each other's copy.
std::filesystem::path FreeAsideName(const std::filesystem::path& file) {
    std::filesystem::path base = WithSuffix(file, ".corrupt-" + UtcStamp());
    std::filesystem::path candidate = base;
    for (int n = 2; AnyFileOf(candidate); ++n) {
        std::string suffix = std::to_string(n);
        suffix.insert(0, 1, '-');  // not "-" + ...: g++ 12 warns falsely on that in Release
        candidate = WithSuffix(base, suffix);
    }
    return candidate;
}

bool RenameFile(const std::filesystem::path& from, const std::filesystem::path& to, std::string& error) {
    std::error_code failure;
    std::filesystem::rename(from, to, failure);
    if (failure) error = "cannot rename " + from.string() + " to " + to.string() + ": " + failure.message();
    return !failure;
}

// The file is outside input: a trigger or view stored in it must not run
// when the store writes its rows.
void RefuseFileBorneCode(sqlite3* connection) {
    sqlite3_db_config(connection, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(connection, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(connection, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
    sqlite3_db_config(connection, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
}

}  // namespace

void SettingsDatabase::StatementDeleter::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

SettingsDatabase::OpenResult SettingsDatabase::Open(const std::filesystem::path& file, int busyTimeoutMs,
                                                    MemorySettingsStore& rows) {
    rows.DeleteAll();
    OpenResult result;
    if (!StartsLikeADatabase(file)) {
        // Never let SQLite near it: it would add -shm and could drop a -wal.
        result.unreadable = true;
        result.error = "no SQLite header";
        return result;
    }
    // SQLite would quietly open a write-protected file read-only, and such a
    // connection refuses every write even once the file is writable again.
    std::error_code missing;
    if (std::filesystem::exists(file, missing) && access(file.c_str(), W_OK) != 0) {
        result.error = "the file is read-only";
        return result;
    }
    sqlite3* connection = nullptr;
    int code = sqlite3_open_v2(file.c_str(), &connection, kOpenFlags, nullptr);
    // Owns the connection from here on, also when opening failed.
    std::unique_ptr<SettingsDatabase> database(new SettingsDatabase(connection));
    if (code != SQLITE_OK) {
        result.error = connection ? sqlite3_errmsg(connection) : sqlite3_errstr(code);
        result.unreadable = MeansUnreadable(code);
        return result;
    }
    sqlite3_extended_result_codes(connection, 1);
    RefuseFileBorneCode(connection);
    sqlite3_busy_timeout(connection, busyTimeoutMs);
    // Until the file is known good, closing must not checkpoint (and so
    // rewrite the file or delete its WAL): a bad file is kept as it was.
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    code = database->Check(result.error, result.unreadable);
    // A read-only mount passes access() but not this (seen once the check has read the file).
    if (code == SQLITE_OK && sqlite3_db_readonly(connection, "main") == 1) {
        result.error = "the file is read-only";
        return result;
    }
    if (code == SQLITE_OK) code = database->Configure(result.error);
    if (code == SQLITE_OK) code = database->PrepareStatements();
    if (code == SQLITE_OK) code = database->LoadRows(rows);
    if (code != SQLITE_OK) {
        if (result.error.empty()) result.error = database->LastError();
        result.unreadable = result.unreadable || MeansUnreadable(code);
        rows.DeleteAll();
        return result;
    }
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    result.database = std::move(database);
    return result;
}

namespace {

// A path as an SQLite URI, so a read-only open can name its mode. The
// authority is left empty ("file:///..."): a path of its own beginning with
// "//" would otherwise be read as a host name. The path is made absolute
// first, so it always begins with its '/'.
std::string FileUri(const std::filesystem::path& file, std::string_view parameters) {
    std::error_code failure;
    std::filesystem::path absolute = std::filesystem::absolute(file, failure);
    if (failure) absolute = file;
    std::string uri = "file://";
    for (char c : absolute.string()) {
        if (c == '%' || c == '?' || c == '#') {
            static constexpr char kHex[] = "0123456789abcdef";
            const auto byte = static_cast<unsigned char>(c);
            uri += '%';
            uri += kHex[byte >> 4];
            uri += kHex[byte & 0xf];
        } else {
            uri += c;
        }
    }
    uri += '?';
    uri += parameters;
    return uri;
}

}  // namespace

bool SettingsDatabase::LoadReadOnly(const std::filesystem::path& file, MemorySettingsStore& rows, std::string& error) {
    rows.DeleteAll();
    std::error_code missing;
    if (!std::filesystem::is_regular_file(file, missing)) {
        error = "no file to read";
        return false;
    }
    // With no log beside the file, immutable=1 reads it without making the
    // -wal and -shm files, which would be born as write-protected as the file
    // and refuse writes later. Otherwise the log must be read (mode=ro), and
    // immutable=1, which skips it, is only the fallback.
    std::error_code ignored;
    const bool hasLog = std::filesystem::exists(WithSuffix(file, "-wal"), ignored);
    const char* const withLog[] = {"mode=ro", "immutable=1"};
    const char* const withoutLog[] = {"immutable=1"};
    for (const char* parameters : hasLog ? std::span<const char* const>(withLog) : std::span<const char* const>(withoutLog)) {
        sqlite3* connection = nullptr;
        int code = sqlite3_open_v2(FileUri(file, parameters).c_str(), &connection,
                                   SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
        std::unique_ptr<SettingsDatabase> database(new SettingsDatabase(connection));
        if (code != SQLITE_OK) {
            error = connection ? sqlite3_errmsg(connection) : sqlite3_errstr(code);
            continue;
        }
        RefuseFileBorneCode(connection);
        bool unreadable = false;
        code = database->Check(error, unreadable);
        if (code == SQLITE_OK) {
            sqlite3_stmt* prepared = nullptr;
            code = sqlite3_prepare_v2(connection, "SELECT key, value FROM prefs", -1, &prepared, nullptr);
            database->selectAll_.reset(prepared);
            // A file without the table yet holds nothing to load.
            if (code != SQLITE_OK) return true;
            code = database->LoadRows(rows);
        }
        if (code == SQLITE_OK) return true;
        if (error.empty()) error = database->LastError();
        rows.DeleteAll();
    }
    return false;
}

std::optional<std::filesystem::path> SettingsDatabase::MoveAside(const std::filesystem::path& file,
                                                                 std::string& error) {
    std::filesystem::path aside = FreeAsideName(file);
    if (!RenameFile(file, aside, error)) return std::nullopt;
    // A WAL left beside a fresh file would be replayed into it, so it must go too.
    for (const char* suffix : kSidecarSuffixes) {
        std::filesystem::path sidecar = WithSuffix(file, suffix);
        std::error_code ignored;
        if (std::filesystem::exists(sidecar, ignored) && !RenameFile(sidecar, WithSuffix(aside, suffix), error))
            return std::nullopt;
    }
    return aside;
}

SettingsDatabase::~SettingsDatabase() {
    // Statements must be finalized before the connection closes.
    for (Statement* statement : {&selectAll_, &upsert_, &deleteOne_, &deleteAll_, &begin_, &commit_, &rollback_})
        statement->reset();
    sqlite3_close(connection_);
}

// Read-only checks, so a bad file is moved aside byte for byte.
int SettingsDatabase::Check(std::string& error, bool& unreadable) {
    std::optional<std::string> verdict = FirstText("PRAGMA quick_check");
    if (!verdict) return sqlite3_extended_errcode(connection_);
    if (*verdict != "ok") {
        error = "quick_check: " + *verdict;
        unreadable = true;
        return SQLITE_CORRUPT;
    }
    std::optional<std::string> prefsObjects = FirstText("SELECT count(*) FROM sqlite_master WHERE name = 'prefs' COLLATE NOCASE");
    if (!prefsObjects) return sqlite3_extended_errcode(connection_);
    if (*prefsObjects == "0") return SQLITE_OK;
    // A file of another shape would be played wrongly (a second row for a key
    // winning, a row added on every write, rows from elsewhere), so it is
    // kept aside whole like a damaged one.
    std::string problem;
    const int code = ShapeProblem(problem);
    if (code != SQLITE_OK || problem.empty()) return code;
    error = "wrong shape: " + problem;
    unreadable = true;
    return SQLITE_ERROR;
}

// Ours is prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL), every key a
// text and none twice. Sets `problem` (empty when the shape is ours).
int SettingsDatabase::ShapeProblem(std::string& problem) {
    std::optional<std::string> kind = FirstText(
        "SELECT CASE WHEN type = 'index' THEN 'an index, not a table' "
        "WHEN type != 'table' THEN 'a ' || type || ', not a table' "
        "WHEN upper(sql) LIKE 'CREATE VIRTUAL%' THEN 'a virtual table' ELSE '' END "
        "FROM sqlite_master WHERE name = 'prefs' COLLATE NOCASE");
    if (!kind) return sqlite3_extended_errcode(connection_);
    if (!kind->empty()) {
        problem = "prefs is " + *kind;
        return SQLITE_OK;
    }
    std::optional<std::string> columns = FirstText(
        "SELECT group_concat(name || ' ' || upper(type) || CASE WHEN pk > 0 THEN ' PRIMARY KEY' ELSE '' END, ', ') "
        "FROM pragma_table_info('prefs')");
    if (!columns) return sqlite3_extended_errcode(connection_);
    std::optional<std::string> ours = FirstText(
        "SELECT count(*) = 2 AND sum(name = 'key' AND upper(type) = 'TEXT' AND pk = 1) = 1 "
        "AND sum(name = 'value' AND pk = 0) = 1 FROM pragma_table_info('prefs')");
    if (!ours) return sqlite3_extended_errcode(connection_);
    if (*ours != "1") {
        problem = "prefs has the columns (" + *columns + "), not (key TEXT PRIMARY KEY, value)";
        return SQLITE_OK;
    }
    std::optional<std::string> otherKeys = FirstText("SELECT count(*) FROM prefs NOT INDEXED WHERE typeof(key) != 'text'");
    if (!otherKeys) return sqlite3_extended_errcode(connection_);
    if (*otherKeys != "0") {
        problem = CountOfKeys(*otherKeys) + " of prefs not a text";
        return SQLITE_OK;
    }
    // Read from the rows, not the key's index: an index that lost its order
    // lets a key in twice, and a file with such an index is found when written.
    std::optional<std::string> twice = FirstText(
        "SELECT count(*) FROM (SELECT 1 FROM prefs NOT INDEXED GROUP BY CAST(key AS BLOB) HAVING count(*) > 1)");
    if (!twice) return sqlite3_extended_errcode(connection_);
    if (*twice != "0") problem = CountOfKeys(*twice) + " of prefs stored twice";
    return SQLITE_OK;
}

int SettingsDatabase::Configure(std::string& error) {
    if (!Execute("PRAGMA journal_mode=WAL", error)) return sqlite3_extended_errcode(connection_);
    // In WAL mode NORMAL survives a crash of the app; Save() asks for more.
    if (!Execute("PRAGMA synchronous=NORMAL", error)) return sqlite3_extended_errcode(connection_);
    // A checkpoint after each batch keeps the log small; this caps what an
    // interrupted one may leave behind.
    if (!Execute("PRAGMA journal_size_limit=65536", error)) return sqlite3_extended_errcode(connection_);
    if (!Execute("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL)", error))
        return sqlite3_extended_errcode(connection_);
    return SQLITE_OK;
}

std::optional<std::string> SettingsDatabase::FirstText(const char* sql, bool noRowIsFine) {
    sqlite3_stmt* prepared = nullptr;
    int code = sqlite3_prepare_v2(connection_, sql, -1, &prepared, nullptr);
    Statement statement(prepared);
    if (code != SQLITE_OK) return std::nullopt;
    code = sqlite3_step(prepared);
    if (code == SQLITE_DONE && noRowIsFine) return std::string();
    if (code != SQLITE_ROW) return std::nullopt;
    const unsigned char* text = sqlite3_column_text(prepared, 0);
    return std::string(text ? reinterpret_cast<const char*>(text) : "");
}

int SettingsDatabase::PrepareStatements() {
    struct Wanted {
        Statement* statement;
        const char* sql;
    };
    const Wanted wanted[] = {
        {&selectAll_, "SELECT key, value FROM prefs"},
        {&upsert_, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)"},
        {&deleteOne_, "DELETE FROM prefs WHERE key = ?1"},
        {&deleteAll_, "DELETE FROM prefs"},
        {&begin_, "BEGIN IMMEDIATE"},
        {&commit_, "COMMIT"},
        {&rollback_, "ROLLBACK"},
    };
    for (const Wanted& each : wanted) {
        sqlite3_stmt* prepared = nullptr;
        int code = sqlite3_prepare_v3(connection_, each.sql, -1, SQLITE_PREPARE_PERSISTENT, &prepared, nullptr);
        each.statement->reset(prepared);
        if (code != SQLITE_OK) return code;
    }
    return SQLITE_OK;
}

int SettingsDatabase::LoadRows(MemorySettingsStore& rows) {
    sqlite3_stmt* select = selectAll_.get();
    int code;
    while ((code = sqlite3_step(select)) == SQLITE_ROW) {
        const char* keyText = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        std::string_view key(keyText ? keyText : "", static_cast<size_t>(sqlite3_column_bytes(select, 0)));
        LoadValue(rows, key, select);
    }
    if (code != SQLITE_DONE) stepError_ = sqlite3_errmsg(connection_);
    sqlite3_reset(select);
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

// A value of a kind the store never writes (a whole number beyond 32 bits, a
// real, a blob) is loaded as its text rather than dropped, so the checked
// reads can convert it or keep it aside before the game overwrites the row.
void SettingsDatabase::LoadValue(MemorySettingsStore& rows, std::string_view key, sqlite3_stmt* select) {
    int type = sqlite3_column_type(select, 1);
    if (type == SQLITE_INTEGER) {
        sqlite3_int64 number = sqlite3_column_int64(select, 1);
        if (number >= std::numeric_limits<int32_t>::min() && number <= std::numeric_limits<int32_t>::max()) {
            rows.SetInt(key, static_cast<int32_t>(number));
            return;
        }
    }
    if (type == SQLITE_BLOB) {
        const void* bytes = sqlite3_column_blob(select, 1);
        int size = sqlite3_column_bytes(select, 1);
        rows.SetString(key, std::string_view(bytes ? static_cast<const char*>(bytes) : "", static_cast<size_t>(size)));
        return;
    }
    const char* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 1));
    rows.SetString(key, std::string_view(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(select, 1))));
}

bool SettingsDatabase::Write(bool deleteAllFirst, const std::vector<Change>& changes, bool durable,
                             std::string& error) {
    stepError_.clear();
    writeFoundDamage_ = false;
    if (durable && !Execute("PRAGMA synchronous=FULL", error)) return false;
    int code = Step(begin_);
    if (code == SQLITE_DONE && deleteAllFirst) code = Step(deleteAll_);
    for (const Change& change : changes) {
        if (code != SQLITE_DONE) break;
        code = WriteChange(change);
    }
    if (code == SQLITE_DONE) code = Step(commit_);
    bool written = code == SQLITE_DONE;
    if (!written) {
        error = stepError_;
        if (!sqlite3_get_autocommit(connection_)) Step(rollback_);
    }
    std::string ignored;
    if (durable) Execute("PRAGMA synchronous=NORMAL", ignored);
    return written;
}

bool SettingsDatabase::Checkpoint(std::string& error) {
    int code = sqlite3_wal_checkpoint_v2(connection_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (code != SQLITE_OK) error = sqlite3_errmsg(connection_);
    return code == SQLITE_OK;
}

bool SettingsDatabase::CheckpointAndTruncate(std::string& error) {
    int code = sqlite3_wal_checkpoint_v2(connection_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    if (code != SQLITE_OK) error = sqlite3_errmsg(connection_);
    return code == SQLITE_OK;
}

int SettingsDatabase::WriteChange(const Change& change) {
    if (change.value == nullptr) {
        sqlite3_bind_text(deleteOne_.get(), 1, change.key.data(), static_cast<int>(change.key.size()), SQLITE_STATIC);
        return Step(deleteOne_);
    }
    sqlite3_stmt* upsert = upsert_.get();
    sqlite3_bind_text(upsert, 1, change.key.data(), static_cast<int>(change.key.size()), SQLITE_STATIC);
    if (const int32_t* number = std::get_if<int32_t>(change.value)) {
        sqlite3_bind_int(upsert, 2, *number);
    } else {
        const std::string& text = std::get<std::string>(*change.value);
        sqlite3_bind_text(upsert, 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
    return Step(upsert_);
}

int SettingsDatabase::Step(const Statement& statement) {
    int code = sqlite3_step(statement.get());
    if (code != SQLITE_DONE && code != SQLITE_ROW) {
        stepError_ = sqlite3_errmsg(connection_);
        writeFoundDamage_ = writeFoundDamage_ || MeansUnreadable(code);
    }
    sqlite3_reset(statement.get());
    return code;
}

bool SettingsDatabase::Execute(const char* sql, std::string& error) {
    char* message = nullptr;
    int code = sqlite3_exec(connection_, sql, nullptr, nullptr, &message);
    if (code != SQLITE_OK) error = message ? message : sqlite3_errstr(code);
    sqlite3_free(message);
    return code == SQLITE_OK;
}

std::string SettingsDatabase::LastError() const {
    return stepError_.empty() ? sqlite3_errmsg(connection_) : stepError_;
}

}  // namespace volley::platform

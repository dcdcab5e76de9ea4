#include "platform/sqlite_settings_store.h"

#include <system_error>
#include <variant>
#include <vector>

#include "platform/detail/settings_database.h"
#include "platform/log.h"

namespace volley::platform {
namespace {

constexpr const char* kMemoryOnly = "keeping settings in memory only for this run";

// The value the store holds is the file's or already pending, so writing it
// again is no change: a run that only rewrites what it read has nothing to sync.
template <class Kind, class Value>
bool Holds(const MemorySettingsStore& cache, std::string_view key, const Value& value) {
    const SettingValue* held = cache.Find(key);
    return held != nullptr && std::holds_alternative<Kind>(*held) && std::get<Kind>(*held) == value;
}

}  // namespace

SqliteSettingsStore::SqliteSettingsStore(const std::filesystem::path& dataFolder, SqliteSettingsOptions options,
                                         SettingsFileLock lock)
    : file_(dataFolder / kFileName), options_(options), lock_(std::move(lock)) {
    std::error_code ignored;  // a folder that can't be made shows up as an open error
    std::filesystem::create_directories(dataFolder, ignored);
    OpenOrStartFresh();
}

SqliteSettingsStore::~SqliteSettingsStore() { Close(); }

bool SqliteSettingsStore::LockTheFile() {
    if (lock_.IsOn(file_)) return true;
    // No connection is open on a file the old lock may still hold (one moved aside).
    lock_ = SettingsFileLock::Take(file_);
    // Without a file there is nothing to guard yet, and a system that refuses
    // the lock itself leaves nothing better than going on.
    if (lock_.Outcome() != SettingsFileLock::State::HeldElsewhere) return true;
    heldByAnotherCopy_ = true;
    reopenPending_ = false;
    Log::Error("settings store: " + file_.string() + " is in use by another copy of the game; leaving it alone, " +
               kMemoryOnly);
    return false;
}

void SqliteSettingsStore::OpenOrStartFresh() {
    if (!LockTheFile()) return;
    SettingsDatabase::OpenResult opened = SettingsDatabase::Open(file_, options_.busyTimeoutMs, cache_);
    if (opened.database) {
        database_ = std::move(opened.database);
        return;
    }
    const std::string fileName = file_.string();
    if (!opened.unreadable) {
        PlayOnWithoutWriting(opened.error);
        return;
    }
    const std::string problem =
        "settings store: " + fileName + " is not a readable database (" + opened.error + ")";
    std::string moveError;
    std::optional<std::filesystem::path> aside = SettingsDatabase::MoveAside(file_, moveError);
    if (!aside) {
        Log::Error(problem + " and cannot be moved aside (" + moveError + "); " + kMemoryOnly);
        return;
    }
    SettingsDatabase::OpenResult fresh;
    if (LockTheFile()) fresh = SettingsDatabase::Open(file_, options_.busyTimeoutMs, cache_);
    else fresh.error = "another copy of the game holds the new one";
    database_ = std::move(fresh.database);
    const std::string outcome = database_ ? std::string("starting on a fresh store")
                                          : "cannot start a fresh one (" + fresh.error + "); " + kMemoryOnly;
    Log::Error(problem + "; moved aside to " + aside->string() + "; " + outcome);
}

void SqliteSettingsStore::PlayOnWithoutWriting(const std::string& openError) {
    const std::string problem = "settings store: cannot open " + file_.string() + " for writing (" + openError + ")";
    std::error_code ignored;
    if (!std::filesystem::exists(file_, ignored)) {
        Log::Error(problem + "; starting in memory and trying again every " +
                   std::to_string(static_cast<int>(options_.reopenIntervalSeconds)) + " s");
        reopenPending_ = true;
        return;
    }
    std::string readError;
    if (SettingsDatabase::LoadReadOnly(file_, cache_, readError)) {
        Log::Error(problem + "; loaded it read-only, keeping changes in memory and trying again every " +
                   std::to_string(static_cast<int>(options_.reopenIntervalSeconds)) + " s");
        reopenPending_ = true;
        return;
    }
    // Writing this run's values over a file we could not read would replace what the player had.
    Log::Error(problem + " and cannot read it either (" + readError + "); leaving it untouched, " + kMemoryOnly);
}

void SqliteSettingsStore::TryReopen() {
    secondsSinceReopen_ = 0.0;
    if (!LockTheFile()) return;
    MemorySettingsStore onFile;  // what we loaded (or started without) stays the truth
    SettingsDatabase::OpenResult opened = SettingsDatabase::Open(file_, options_.busyTimeoutMs, onFile);
    if (!opened.database) return;
    database_ = std::move(opened.database);
    reopenPending_ = false;
    Log::Line("settings store: " + file_.string() + " can be written again");
    if (PendingChanges() > 0) HandOver(false);
}

bool SqliteSettingsStore::WriteAllToAFreshFile() {
    movedAsideWhileWriting_ = true;
    database_.reset();
    const std::string problem = "settings store: " + file_.string() + " turned out damaged when written";
    std::string error;
    std::optional<std::filesystem::path> aside = SettingsDatabase::MoveAside(file_, error);
    MemorySettingsStore onFile;
    SettingsDatabase::OpenResult fresh;
    if (aside && LockTheFile()) fresh = SettingsDatabase::Open(file_, options_.busyTimeoutMs, onFile);
    else if (aside) fresh.error = "another copy of the game holds the new one";
    if (!fresh.database) {
        Log::Error(problem + (aside ? "; cannot start a fresh one (" + fresh.error + ")" : " and cannot be moved aside (" + error + ")") +
                   "; " + kMemoryOnly);
        return false;
    }
    database_ = std::move(fresh.database);
    // The values were read from the damaged file before: all of them go to the fresh one.
    for (const std::string& key : cache_.Keys()) MarkDirty(key);
    deleteAllPending_ = false;
    Log::Error(problem + "; moved aside to " + aside->string() + " and writing all " +
               std::to_string(cache_.Size()) + " values to a fresh one");
    return Commit(false);
}

int32_t SqliteSettingsStore::ReadInt(std::string_view key, int32_t defaultValue) {
    return cache_.GetInt(key, defaultValue);
}

std::string SqliteSettingsStore::ReadString(std::string_view key, std::string_view defaultValue) {
    return cache_.GetString(key, defaultValue);
}

void SqliteSettingsStore::SetInt(std::string_view key, int32_t value) {
    if (Holds<int32_t>(cache_, key, value)) return;
    cache_.SetInt(key, value);
    MarkDirty(key);
}

void SqliteSettingsStore::SetString(std::string_view key, std::string_view value) {
    if (Holds<std::string>(cache_, key, value)) return;
    cache_.SetString(key, value);
    MarkDirty(key);
}

bool SqliteSettingsStore::HasKey(std::string_view key) { return cache_.HasKey(key); }

void SqliteSettingsStore::DeleteAll() {
    cache_.DeleteAll();
    // The delete-all replaces every earlier pending change.
    dirtyKeys_.clear();
    deleteAllPending_ = true;
}

void SqliteSettingsStore::Save() {
    CollectOutcome(true);
    if (PendingChanges() > 0) {
        Commit(true);
        return;
    }
    if (!unsyncedCommits_ || !database_) return;
    writer_.Run([this] { SyncLog(); });
    CollectOutcome(true);
}

void SqliteSettingsStore::Tick(double realSecondsElapsed) {
    if (batchInFlight_) CollectOutcome(false);
    if (!(realSecondsElapsed > 0.0)) return;
    if (reopenPending_) {
        secondsSinceReopen_ += realSecondsElapsed;
        if (secondsSinceReopen_ >= options_.reopenIntervalSeconds) TryReopen();
        return;
    }
    secondsSinceCommit_ += realSecondsElapsed;
    if (batchInFlight_ || secondsSinceCommit_ < options_.commitIntervalSeconds) return;
    if (PendingChanges() > 0) HandOver(false);
}

void SqliteSettingsStore::CommitPending() {
    CollectOutcome(true);
    if (PendingChanges() > 0) Commit(false);
}

void SqliteSettingsStore::WaitForWrites() { CollectOutcome(true); }

std::size_t SqliteSettingsStore::PendingChanges() const {
    std::size_t inFlight = batchInFlight_ ? inFlight_.count + (inFlight_.deleteAllFirst ? 1 : 0) : 0;
    return dirtyKeys_.size() + (deleteAllPending_ ? 1 : 0) + inFlight;
}

void SqliteSettingsStore::Close() {
    if (closed_) return;
    closed_ = true;
    CollectOutcome(true);
    if (reopenPending_ && PendingChanges() > 0) TryReopen();
    reopenPending_ = false;
    CollectOutcome(true);
    if (PendingChanges() > 0 && !Commit(false)) LogUnwritten();
    writer_.AwaitIdle();
    database_.reset();
    lock_.Release();
}

void SqliteSettingsStore::MarkDirty(std::string_view key) {
    // Look up first: the hot path rewrites the same few keys, so no allocation.
    if (dirtyKeys_.find(key) != dirtyKeys_.end()) return;
    // A key marked again after a commit goes back into a node that commit left.
    if (spareKeys_.empty()) {
        dirtyKeys_.emplace(key);
        return;
    }
    DirtyKeys::node_type node = std::move(spareKeys_.back());
    spareKeys_.pop_back();
    node.value().assign(key);
    dirtyKeys_.insert(std::move(node));
}

bool SqliteSettingsStore::HandOver(bool durable) {
    // A failed commit waits a full interval too, so a broken disk is not hammered every frame.
    secondsSinceCommit_ = 0.0;
    if (!database_) return false;
    if (batchInFlight_) CollectOutcome(true);  // one batch at a time, in order
    // The entries' strings are reused from batch to batch, so a steady game allocates nothing here.
    inFlight_.deleteAllFirst = deleteAllPending_;
    inFlight_.durable = durable;
    if (inFlight_.entries.size() < dirtyKeys_.size()) inFlight_.entries.resize(dirtyKeys_.size());
    inFlight_.count = 0;
    for (const std::string& key : dirtyKeys_) {
        Batch::Entry& entry = inFlight_.entries[inFlight_.count++];
        entry.key.assign(key);
        const SettingValue* value = cache_.Find(key);
        if (value) entry.value = *value;
        else entry.value.reset();
    }
    while (!dirtyKeys_.empty()) spareKeys_.push_back(dirtyKeys_.extract(dirtyKeys_.begin()));
    deleteAllPending_ = false;
    batchInFlight_ = true;
    writer_.Run([this] { WriteBatch(); });
    CollectOutcome(false);  // without threads the batch is already written
    return true;
}

void SqliteSettingsStore::WriteBatch() {
    changes_.clear();
    for (std::size_t i = 0; i < inFlight_.count; ++i) {
        const Batch::Entry& entry = inFlight_.entries[i];
        changes_.push_back({entry.key, entry.value ? &*entry.value : nullptr});
    }
    Outcome outcome;
    outcome.written = database_->Write(inFlight_.deleteAllFirst, changes_, inFlight_.durable, outcome.error);
    std::string ignored;
    // On a full disk the log's own pages may be what is in the way.
    if (!outcome.written && database_->CheckpointAndTruncate(ignored))
        outcome.written = database_->Write(inFlight_.deleteAllFirst, changes_, inFlight_.durable, outcome.error);
    if (outcome.written) outcome.checkpointed = database_->CheckpointAndTruncate(ignored);
    else outcome.foundDamage = database_->WriteFoundDamage();
    std::lock_guard lock(outcomeMutex_);
    outcome_ = std::move(outcome);
}

void SqliteSettingsStore::SyncLog() {
    Outcome outcome;
    outcome.written = database_->Checkpoint(outcome.error);
    outcome.checkpointed = outcome.written;
    std::lock_guard lock(outcomeMutex_);
    outcome_ = std::move(outcome);
}

void SqliteSettingsStore::CollectOutcome(bool wait) {
    if (wait) writer_.AwaitIdle();
    std::optional<Outcome> outcome;
    {
        std::lock_guard lock(outcomeMutex_);
        outcome.swap(outcome_);
    }
    if (!outcome) return;
    if (!batchInFlight_) {  // a sync of the log alone
        if (outcome->written) unsyncedCommits_ = false;
        ReportWrite(outcome->written, outcome->error);
        return;
    }
    batchInFlight_ = false;
    // Once only: a fresh file that fails too is kept and retried like any write failure.
    if (outcome->foundDamage && !movedAsideWhileWriting_) {
        WriteAllToAFreshFile();
        return;
    }
    if (outcome->written) {
        ++committedTransactions_;
        unsyncedCommits_ = !inFlight_.durable && !outcome->checkpointed;
    } else if (!deleteAllPending_) {
        // Still pending: a newer wipe would have replaced the batch anyway, and
        // the keys' newest values are in memory.
        deleteAllPending_ = inFlight_.deleteAllFirst;
        for (std::size_t i = 0; i < inFlight_.count; ++i) MarkDirty(inFlight_.entries[i].key);
    }
    ReportWrite(outcome->written, outcome->error);
}

bool SqliteSettingsStore::Commit(bool durable) {
    if (!HandOver(durable)) return false;
    CollectOutcome(true);
    return !writeFailing_;
}

void SqliteSettingsStore::LogUnwritten() const {
    std::string keys;
    for (const std::string& key : dirtyKeys_) keys += (keys.empty() ? "" : ", ") + key;
    if (deleteAllPending_) keys += std::string(keys.empty() ? "" : ", ") + "the wipe of all data";
    Log::Error("settings store: closing " + file_.string() + " with " + std::to_string(PendingChanges()) +
               " changes that could not be written: " + keys);
}

void SqliteSettingsStore::ReportWrite(bool written, const std::string& error) {
    if (!written && !writeFailing_) {
        Log::Error("settings store: cannot write " + file_.string() + " (" + error + "); keeping " +
                   std::to_string(PendingChanges()) + " changes in memory and retrying");
    } else if (written && writeFailing_) {
        Log::Line("settings store: " + file_.string() + " written again after failures; nothing was lost");
    }
    writeFailing_ = !written;
}

}  // namespace volley::platform

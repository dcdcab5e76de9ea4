// A store write must cost no disk work: it only touches memory, and Tick
// batches it into a transaction later. The direct SQLite write beside it is
// what each money change would cost if it went straight to the file.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "foundations/saved_keys.h"
#include "platform/sqlite_settings_store.h"
#include "support/temp_folder.h"

namespace {

using volley::SavedKeys;
using volley::platform::SqliteSettingsStore;
using volley::test_support::TempFolder;

// Money texts as the game writes them: a growing run of digits.
std::string MoneyText(uint64_t step) { return std::to_string(1000000000000ULL + step * 37); }

void BM_StoreSetMoney(benchmark::State& state) {
    TempFolder folder("volley-bench");
    SqliteSettingsStore store(folder.Path());
    const uint64_t transactionsBefore = store.CommittedTransactions();
    uint64_t step = 0;
    for (auto _ : state) {
        std::string text = MoneyText(++step);
        store.SetString(SavedKeys::MONEY, text);
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["transactions"] = static_cast<double>(store.CommittedTransactions() - transactionsBefore);
}
BENCHMARK(BM_StoreSetMoney);

// One frame's worth of the store's own work: a write plus the Tick that
// commits once a second has passed (at 60 frames a second).
void BM_StoreSetMoneyAndTickAt60Fps(benchmark::State& state) {
    TempFolder folder("volley-bench");
    SqliteSettingsStore store(folder.Path());
    uint64_t step = 0;
    for (auto _ : state) {
        store.SetString(SavedKeys::MONEY, MoneyText(++step));
        store.Tick(1.0 / 60.0);
    }
    state.counters["transactions"] = static_cast<double>(store.CommittedTransactions());
}
BENCHMARK(BM_StoreSetMoneyAndTickAt60Fps);

// The same table, journal and sync settings as the store, written directly.
void BM_DirectSqliteWriteMoney(benchmark::State& state) {
    TempFolder folder("volley-bench");
    sqlite3* db = nullptr;
    sqlite3_open((folder.Path() / "settings.db").c_str(), &db);
    sqlite3_exec(db,
                 "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
                 "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL)",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* upsert = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)", -1, &upsert, nullptr);
    uint64_t step = 0;
    for (auto _ : state) {
        std::string text = MoneyText(++step);
        sqlite3_bind_text(upsert, 1, SavedKeys::MONEY.data(), static_cast<int>(SavedKeys::MONEY.size()), SQLITE_STATIC);
        sqlite3_bind_text(upsert, 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
        if (sqlite3_step(upsert) != SQLITE_DONE) state.SkipWithError(sqlite3_errmsg(db));
        sqlite3_reset(upsert);
    }
    sqlite3_finalize(upsert);
    sqlite3_close(db);
}
BENCHMARK(BM_DirectSqliteWriteMoney);

// The batch Tick writes after a busy second: every key the game keeps.
void BM_StoreCommitOfATypicalSecond(benchmark::State& state) {
    TempFolder folder("volley-bench");
    SqliteSettingsStore store(folder.Path());
    uint64_t step = 0;
    for (auto _ : state) {
        store.SetString(SavedKeys::MONEY, MoneyText(++step));
        store.SetInt(SavedKeys::DESTROYED_BLOCKS, static_cast<int32_t>(step % 1000));
        for (int quest = 0; quest < 20; ++quest)
            store.SetInt(SavedKeys::QuestProgression(quest), static_cast<int32_t>(step + quest));
        store.CommitPending();
    }
    state.counters["transactions"] = static_cast<double>(store.CommittedTransactions());
}
BENCHMARK(BM_StoreCommitOfATypicalSecond);

}  // namespace

#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace volley::platform {

// One stored value: the store keeps the kind it was written with.
using SettingValue = std::variant<int32_t, std::string>;

// The persistent key-value store the game keeps everything in: 32-bit
// integers and texts under text keys. A write is seen by every later read in
// the same run. Reading a key that is absent, or that holds the other kind of
// value (an integer read of a text, or the reverse), gives the caller's
// default.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    // --- Used by game code ---
    int32_t GetInt(std::string_view key, int32_t defaultValue = 0) { return ReadInt(key, defaultValue); }
    virtual void SetInt(std::string_view key, int32_t value) = 0;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") {
        return ReadString(key, defaultValue);
    }
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual bool HasKey(std::string_view key) = 0;
    // The stored value of either kind, or nullptr when absent; valid until the
    // next write. For the checked reads of foundations/saved_values.h, which
    // convert a value of the wrong kind instead of dropping it.
    virtual const SettingValue* Find(std::string_view key) const = 0;
    // Every key held, in order: a save code carries the whole store.
    virtual std::vector<std::string> Keys() const = 0;
    virtual void DeleteAll() = 0;
    // False while writes cannot reach persistent storage (a read-only or
    // full disk, a locked file); they are kept and retried meanwhile. The
    // game tells the player progress cannot be saved right now.
    virtual bool SavingWorks() const = 0;
    // Flush: every write so far is durable when this returns, power loss
    // included. The game calls it only around a reset of all data.
    virtual void Save() = 0;

    // --- Used by the engine's main loop only ---
    // Called once a frame with the real (unscaled) seconds since the previous
    // call. Lets the store persist pending writes in batches, at most about
    // once a second, so the write path itself never waits on the disk.
    virtual void Tick(double realSecondsElapsed) = 0;
    // Persists pending writes now. Called when the app goes to the background
    // and on quit, where waiting for the next Tick could lose them.
    virtual void CommitPending() = 0;

private:
    virtual int32_t ReadInt(std::string_view key, int32_t defaultValue) = 0;
    virtual std::string ReadString(std::string_view key, std::string_view defaultValue) = 0;
};

// The one store the game's classes reach. The app installs its store at
// start-up; tests install a MemorySettingsStore. Reaching it with none
// installed is a start-up bug and aborts with a log line naming the fix.
SettingsStore& Settings();
void SetSettings(SettingsStore* store);

// Installs a store for a scope (a test, a tool run) and puts back whatever
// was installed before.
class ScopedSettings {
public:
    explicit ScopedSettings(SettingsStore& store);
    ~ScopedSettings();
    ScopedSettings(const ScopedSettings&) = delete;
    ScopedSettings& operator=(const ScopedSettings&) = delete;

private:
    SettingsStore* previous_;
};

}  // namespace volley::platform

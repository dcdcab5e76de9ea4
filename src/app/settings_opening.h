#pragma once

#include <filesystem>
#include <future>
#include <memory>
#include <optional>

#include "platform/sqlite_settings_store.h"

namespace volley::app {

// The saved settings, opened on a helper thread from start-up on: a window
// run opens its window meanwhile (long, and barely this thread's work), and
// a first launch, which creates the file, waits on the disk there instead
// of before the window. Nothing may read the settings until Ready().
class SettingsOpening {
public:
    // `lock` is the settings file's when taken at start (the store takes it otherwise) and is held from then on.
    explicit SettingsOpening(std::filesystem::path folder, platform::SettingsFileLock lock = {});
    ~SettingsOpening();
    SettingsOpening(const SettingsOpening&) = delete;
    SettingsOpening& operator=(const SettingsOpening&) = delete;

    // The store, installed for the game's classes from now until this goes;
    // waits for it the first time, and rethrows what stopped it opening.
    platform::SqliteSettingsStore& Ready();

private:
    std::future<std::unique_ptr<platform::SqliteSettingsStore>> opening_;
    std::unique_ptr<platform::SqliteSettingsStore> store_;
    std::optional<platform::ScopedSettings> installed_;  // goes before the store
};

}  // namespace volley::app

/*
 * Keeps one process-wide pointer to the store in use; it owns nothing, so a store must outlive its
 * installation.
 */
#include "platform/settings_store.h"

#include "platform/missing_part.h"

namespace volley::platform {
namespace {

SettingsStore*& CurrentStore() {
    static SettingsStore* current = nullptr;
    return current;
}

}  // namespace

SettingsStore& Settings() {
    SettingsStore* store = CurrentStore();
    if (store == nullptr) MissingPart("settings store", "call platform::SetSettings (or use ScopedSettings) first");
    return *store;
}

void SetSettings(SettingsStore* store) { CurrentStore() = store; }

// The old pointer is read before the body replaces it, so scopes can nest.
ScopedSettings::ScopedSettings(SettingsStore& store) : previous_(CurrentStore()) { SetSettings(&store); }

ScopedSettings::~ScopedSettings() { SetSettings(previous_); }

}  // namespace volley::platform

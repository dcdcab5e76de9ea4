/*
 * Keeps one process-wide pointer to the installed store. The pointer does not own it, so a store
 * must outlive its installation.
 */
#include "platform/settings_store.h"

#include <cstdlib>

#include "platform/log.h"

namespace volley::platform {
namespace {

SettingsStore*& CurrentStore() {
    static SettingsStore* current = nullptr;
    return current;
}

}  // namespace

SettingsStore& Settings() {
    SettingsStore* store = CurrentStore();
    if (store == nullptr) {
        Log::Error("no settings store installed: call platform::SetSettings (or use ScopedSettings) first");
        std::abort();
    }
    return *store;
}

void SetSettings(SettingsStore* store) { CurrentStore() = store; }

// previous_ is read before SetSettings overwrites the pointer. Nested scopes must end in reverse
// order to restore correctly.
ScopedSettings::ScopedSettings(SettingsStore& store) : previous_(CurrentStore()) { SetSettings(&store); }

ScopedSettings::~ScopedSettings() { SetSettings(previous_); }

}  // namespace volley::platform

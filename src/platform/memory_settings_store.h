#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/settings_store.h"

namespace volley::platform {

// A settings store that lives only in memory: the tests' store, and the
// cache behind SqliteSettingsStore.
class MemorySettingsStore : public SettingsStore {
public:
    void SetInt(std::string_view key, int32_t value) override;
    void SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) override;
    void DeleteAll() override;
    void Save() override { ++saveCount_; }
    bool SavingWorks() const override { return savingWorks_; }
    // Lets a test play a disk that refuses writes.
    void SetSavingWorks(bool works) { savingWorks_ = works; }
    void Tick(double) override {}
    void CommitPending() override {}

    const SettingValue* Find(std::string_view key) const override;
    std::size_t Size() const { return values_.size(); }
    std::vector<std::string> Keys() const override;
    // How often the game flushed, so tests can check a reset flushes.
    int SaveCount() const { return saveCount_; }

private:
    int32_t ReadInt(std::string_view key, int32_t defaultValue) override;
    std::string ReadString(std::string_view key, std::string_view defaultValue) override;

    std::map<std::string, SettingValue, std::less<>> values_;
    int saveCount_ = 0;
    bool savingWorks_ = true;
};

}  // namespace volley::platform

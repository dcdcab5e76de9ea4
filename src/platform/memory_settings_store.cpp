/*
 * Keeps settings in a sorted map whose values are either a number or a text. Setters replace an
 * entry whatever type it held, while the typed reads go through Find and fall back to the caller's
 * default when the key is absent or holds the other type.
 */
#include "platform/memory_settings_store.h"

namespace volley::platform {

// Both setters find the key first: rewriting a key (the common case, money on
// every hit) then reuses the stored key and, for texts, the text's buffer.
void MemorySettingsStore::SetInt(std::string_view key, int32_t value) {
    auto found = values_.find(key);
    if (found != values_.end()) {
        found->second = value;
        return;
    }
    values_.emplace(std::string(key), value);
}

void MemorySettingsStore::SetString(std::string_view key, std::string_view value) {
    auto found = values_.find(key);
    if (found == values_.end()) {
        values_.emplace(std::string(key), std::string(value));
        return;
    }
    if (std::string* text = std::get_if<std::string>(&found->second)) {
        text->assign(value);
        return;
    }
    // The key held a number until now, so the variant changes type and a later ReadInt of it gets
    // its default.
    found->second = std::string(value);
}

// Copies in the map's sorted order, so the list stays valid when the store changes.
std::vector<std::string> MemorySettingsStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(values_.size());
    for (const auto& [key, value] : values_) keys.push_back(key);
    return keys;
}

bool MemorySettingsStore::HasKey(std::string_view key) { return Find(key) != nullptr; }

void MemorySettingsStore::DeleteAll() { values_.clear(); }

// The pointer leads into the map: adding other keys leaves it valid, DeleteAll does not.
const SettingValue* MemorySettingsStore::Find(std::string_view key) const {
    auto found = values_.find(key);
    return found == values_.end() ? nullptr : &found->second;
}

// No conversion takes place: with the text "7" stored, ReadInt with default 3 returns 3.
int32_t MemorySettingsStore::ReadInt(std::string_view key, int32_t defaultValue) {
    const SettingValue* value = Find(key);
    const int32_t* number = value ? std::get_if<int32_t>(value) : nullptr;
    return number ? *number : defaultValue;
}

std::string MemorySettingsStore::ReadString(std::string_view key, std::string_view defaultValue) {
    const SettingValue* value = Find(key);
    const std::string* text = value ? std::get_if<std::string>(value) : nullptr;
    return text ? *text : std::string(defaultValue);
}

}  // namespace volley::platform

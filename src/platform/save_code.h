#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/settings_store.h"

namespace volley::platform {

// A save code carries a whole settings store from one device to another as
// text a player can copy: base64 of a small header (a mark, the format's
// version, the length and CRC-32 of the contents) and the contents
// compressed with zlib. The contents are every key with its value, so a code
// made in the browser loads on the desktop and back.
inline constexpr uint8_t kSaveCodeVersion = 1;

// Every key of a store with its value, in key order.
using SavedEntries = std::vector<std::pair<std::string, SettingValue>>;

// Why a code was refused; the message is shown to the player as it stands.
struct SaveCodeRefusal {
    enum class Reason { Empty, Foreign, CutShort, Damaged, Newer };
    Reason reason;
    std::string message;
};

SavedEntries EntriesOf(const SettingsStore& store);

std::string MakeSaveCode(const SavedEntries& entries);

// Reads a code as pasted: spaces and line breaks anywhere are ignored.
std::variant<SavedEntries, SaveCodeRefusal> ReadSaveCode(std::string_view text);

// Replaces everything the store holds by `entries`, durable when this returns.
void ReplaceStoreWith(SettingsStore& store, const SavedEntries& entries);

}  // namespace volley::platform

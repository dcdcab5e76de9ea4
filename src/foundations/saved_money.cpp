#include "foundations/saved_money.h"

#include <string>

#include "platform/log.h"

namespace volley {
namespace {

enum class DamagedCopy { KeptNow, AlreadyKept, EarlierOneKept };

// Keeps the first damaged text only: it is the oldest evidence of the
// player's money, and a bounded copy can't grow with every bad load.
DamagedCopy KeepDamagedCopy(platform::SettingsStore& store, const std::string& copyKey, const std::string& text) {
    if (!store.HasKey(copyKey)) {
        store.SetString(copyKey, text);
        return DamagedCopy::KeptNow;
    }
    return store.GetString(copyKey) == text ? DamagedCopy::AlreadyKept : DamagedCopy::EarlierOneKept;
}

}  // namespace

std::string DamagedCopyKey(std::string_view key) {
    std::string copyKey(key);
    copyKey += "_DAMAGED";
    return copyKey;
}

DecimalValue LoadMoney(platform::SettingsStore& store, std::string_view key) {
    const std::string text = store.GetString(key, "0");
    try {
        return DecimalValue::Parse(text);
    } catch (const DecimalError& error) {
        const std::string copyKey = DamagedCopyKey(key);
        const DamagedCopy copy = KeepDamagedCopy(store, copyKey, text);
        // Several classes read money on start; one line per damaged text is enough.
        if (copy != DamagedCopy::AlreadyKept) {
            const char* where = copy == DamagedCopy::KeptNow ? "the text is kept in " : "an earlier damaged text stays in ";
            platform::Log::Error("saved money \"" + std::string(key) + "\" is damaged (\"" + text + "\": " +
                                 error.what() + "); reading 0, " + where + copyKey);
        }
        return DecimalValue(0);
    }
}

}  // namespace volley

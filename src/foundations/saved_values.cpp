/*
 * Turns stored settings into the numbers, texts and money the game plays with. A load looks its
 * key up once and converts between integer and text where it can; the integer and money loads then
 * check the result. A value that fails goes to KeepDamaged, which copies the stored form under a
 * second key and logs it, while the load returns a replacement. The loads leave the key itself as
 * it was, so the copy exists before a caller saves over it.
 */
#include "foundations/saved_values.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "platform/log.h"

namespace volley {
namespace {

// EarlierOneKept means the copy key already holds a different text, so the new one appears only in
// the log.
enum class DamagedCopy { KeptNow, AlreadyKept, EarlierOneKept };

DamagedCopy KeepDamagedCopy(platform::SettingsStore& store, const std::string& copyKey, const std::string& text) {
    if (!store.HasKey(copyKey)) {
        store.SetString(copyKey, text);
        return DamagedCopy::KeptNow;
    }
    return store.GetString(copyKey) == text ? DamagedCopy::AlreadyKept : DamagedCopy::EarlierOneKept;
}

// A whole number written as text ("12", " -3 "), saturated to 64 bits.
std::optional<int64_t> WholeNumberIn(std::string_view text) {
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    if (text.empty()) return std::nullopt;
    bool negative = text.front() == '-';
    std::string_view digits = negative || text.front() == '+' ? text.substr(1) : text;
    // Refuses "1.5", a lone sign and "+-3"; from_chars alone would take the second minus.
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    int64_t number = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // Too many digits is still a number, so it saturates and is left to the range check. The
    // digits carry no sign here, so the negation below can't overflow.
    if (error == std::errc::result_out_of_range || end != digits.data() + digits.size())
        number = std::numeric_limits<int64_t>::max();
    return negative ? -number : number;
}

// A stored value as the log shows it: control and non-ASCII bytes escaped,
// a long one cut short (the kept copy has every byte).
std::string ForTheLog(std::string_view stored) {
    constexpr size_t kShown = 120;
    std::string shown;
    for (char c : stored.substr(0, kShown)) {
        // Unsigned, so a byte from 0x80 up can't give a negative index into kHex. A newline (0x0a)
        // comes out as \x0a, and a backslash is escaped too, so an escape can't be mistaken for
        // stored text.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7f && c != '\\') {
            shown += c;
            continue;
        }
        static constexpr char kHex[] = "0123456789abcdef";
        shown += "\\x";
        shown += kHex[byte >> 4];
        shown += kHex[byte & 0xf];
    }
    if (stored.size() > kShown) shown += "... (" + std::to_string(stored.size()) + " bytes)";
    return shown;
}

std::string RangeText(SavedRange range) {
    return "outside " + std::to_string(range.min) + ".." + std::to_string(range.max);
}

bool InRange(int64_t number, SavedRange range) { return number >= range.min && number <= range.max; }

// For numbers already known to be outside the range. With 1..10000 and NearestEnd, 20000 reads as
// 10000 and -5 as 1; with Default the caller's value comes back unclamped.
int32_t ReadOutsideRange(int64_t number, int32_t defaultValue, SavedRange range) {
    if (range.outside == SavedRange::Outside::Default) return defaultValue;
    return static_cast<int32_t>(std::clamp<int64_t>(number, range.min, range.max));
}

}  // namespace

std::string DamagedCopyKey(std::string_view key) {
    std::string copyKey(key);
    copyKey += "_DAMAGED";
    return copyKey;
}

void KeepDamaged(platform::SettingsStore& store, std::string_view key, const std::string& stored,
                 std::string_view problem, std::string_view used) {
    const std::string copyKey = DamagedCopyKey(key);
    // The copy comes first because its result decides whether to log and what the line says. It
    // takes the raw text; only the log gets the escaped, shortened form.
    const DamagedCopy copy = KeepDamagedCopy(store, copyKey, stored);
    if (copy == DamagedCopy::AlreadyKept) return;
    const char* where = copy == DamagedCopy::KeptNow ? "the stored value is kept in "
                                                     : "an earlier damaged value stays in ";
    platform::Log::Error("saved value \"" + std::string(key) + "\" is damaged (\"" + ForTheLog(stored) + "\": " +
                         ForTheLog(problem) + "); playing with " + std::string(used) + ", " + where + copyKey);
}

int32_t LoadSavedInt(platform::SettingsStore& store, std::string_view key, int32_t defaultValue, SavedRange range) {
    const platform::SettingValue* value = store.Find(key);
    if (value == nullptr) return defaultValue;
    if (const int32_t* number = std::get_if<int32_t>(value)) {
        if (InRange(*number, range)) return *number;
        const int32_t used = ReadOutsideRange(*number, defaultValue, range);
        KeepDamaged(store, key, std::to_string(*number), RangeText(range), std::to_string(used));
        return used;
    }
    // A copy of the text, so nothing below relies on the store's value once KeepDamaged has
    // written to the store.
    const std::string text = std::get<std::string>(*value);
    const std::optional<int64_t> number = WholeNumberIn(text);
    if (!number) {
        KeepDamaged(store, key, text, "not a whole number", std::to_string(defaultValue));
        return defaultValue;
    }
    // The cast loses nothing: both ends of the range are 32-bit.
    if (InRange(*number, range)) return static_cast<int32_t>(*number);
    const int32_t used = ReadOutsideRange(*number, defaultValue, range);
    KeepDamaged(store, key, text, RangeText(range), std::to_string(used));
    return used;
}

std::optional<std::string> LoadSavedText(platform::SettingsStore& store, std::string_view key) {
    const platform::SettingValue* value = store.Find(key);
    if (value == nullptr) return std::nullopt;
    if (const int32_t* number = std::get_if<int32_t>(value)) return std::to_string(*number);
    return std::get<std::string>(*value);
}

DecimalValue LoadMoney(platform::SettingsStore& store, std::string_view key) {
    const std::optional<std::string> text = LoadSavedText(store, key);
    if (!text) return DecimalValue::Zero;
    DecimalValue money;
    try {
        money = DecimalValue::Parse(*text);
    } catch (const DecimalError& error) {
        KeepDamaged(store, key, *text, error.what(), "0");
        return DecimalValue::Zero;
    }
    // Checked before rounding, so a small negative fraction is reported as below 0 and not as a
    // rounded amount.
    if (money.IsNegative()) {
        KeepDamaged(store, key, *text, "below 0", "0");
        return DecimalValue::Zero;
    }
    // The game only ever stores whole amounts.
    const DecimalValue whole = Round(money);
    // Unlike the failures above, a fraction keeps its rounded amount in play; only the exact text
    // is set aside.
    if (whole != money) KeepDamaged(store, key, *text, "not a whole amount", whole.ToString());
    return whole;
}

}  // namespace volley

#include "foundations/number_format.h"

#include <array>
#include <string_view>

namespace volley {

namespace {

// By (number of characters - 1) / 3; from 25 characters on there is none.
constexpr std::array<std::string_view, 8> kSuffixes = {"", "K", "M", "B", "T", "Qa", "Qi", "S"};

std::string_view SuffixForLength(std::size_t length) {
    const std::size_t group = (length - 1) / 3;
    return group < kSuffixes.size() ? kSuffixes[group] : std::string_view{};
}

}  // namespace

DecimalValue DecPow(const DecimalValue& num, int32_t p) {
    DecimalValue result = num;
    for (int32_t i = 1; i < p; ++i) result *= num;
    return result;
}

DecimalValue DMax(const DecimalValue& d1, const DecimalValue& d2) { return d1 > d2 ? d1 : d2; }

DecimalValue DMin(const DecimalValue& d1, const DecimalValue& d2) { return d1 < d2 ? d1 : d2; }

namespace {

// The short form of a value's text into `out` (room for the text itself);
// returns its length.
std::size_t WriteShortForm(const DecimalValue& num, std::string_view text, char* out) {
    if (num < 1000) return text.copy(out, text.size());
    const std::size_t length = text.size();
    char* cursor = out;
    *cursor++ = text[0];
    if (length % 3 == 1) *cursor++ = '.';
    *cursor++ = text[1];
    if (length % 3 == 2) *cursor++ = '.';
    *cursor++ = text[2];
    const std::string_view suffix = SuffixForLength(length);
    cursor += suffix.copy(cursor, suffix.size());
    return static_cast<std::size_t>(cursor - out);
}

// The text with a "." before every third whole digit into `out` (room for a
// third more); returns its length. Only the whole-number digits are
// grouped; a sign or fraction stays as is.
std::size_t WriteGrouped(std::string_view text, char* out) {
    const std::size_t digitsBegin = (text[0] == '-') ? 1 : 0;
    const std::size_t point = text.find('.');
    const std::size_t digitsEnd = point == std::string_view::npos ? text.size() : point;
    const std::size_t digitCount = digitsEnd - digitsBegin;
    char* cursor = out;
    cursor += text.copy(cursor, digitsBegin);
    for (std::size_t i = 0; i < digitCount; ++i) {
        if (i > 0 && (digitCount - i) % 3 == 0) *cursor++ = '.';
        *cursor++ = text[digitsBegin + i];
    }
    cursor += text.substr(digitsEnd).copy(cursor, text.size() - digitsEnd);
    return static_cast<std::size_t>(cursor - out);
}

}  // namespace

std::string GetSuffix(const DecimalValue& num) {
    DecimalValue::TextBuffer digits;
    const std::string_view text = num.Format(digits);
    std::array<char, DecimalValue::kTextCapacity> shortForm;
    return std::string(shortForm.data(), WriteShortForm(num, text, shortForm.data()));
}

std::string GroupedMoneyText(const DecimalValue& money) {
    MoneyLabelText labels(money);
    return std::string(labels.Full());
}

MoneyLabels MoneyLabelsFor(const DecimalValue& money) {
    MoneyLabelText labels(money);
    return MoneyLabels{std::string(labels.Full()), std::string(labels.ShortForm())};
}

MoneyLabelText::MoneyLabelText(const DecimalValue& money) : plain_(money.Format(digits_)) {
    fullSize_ = WriteGrouped(plain_, full_.data());
    shortSize_ = WriteShortForm(money, plain_, short_.data());
}

}  // namespace volley

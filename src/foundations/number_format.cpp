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

std::string GetSuffix(const DecimalValue& num) {
    std::string text = num.ToString();
    if (num < 1000) return text;

    const std::size_t length = text.size();
    std::string shortForm;
    shortForm.reserve(6);
    shortForm.push_back(text[0]);
    if (length % 3 == 1) shortForm.push_back('.');
    shortForm.push_back(text[1]);
    if (length % 3 == 2) shortForm.push_back('.');
    shortForm.push_back(text[2]);
    shortForm.append(SuffixForLength(length));
    return shortForm;
}

std::string GroupedMoneyText(const DecimalValue& money) {
    const std::string text = money.ToString();
    // Only the whole-number digits are grouped; a sign or fraction stays as is.
    const std::size_t digitsBegin = (text[0] == '-') ? 1 : 0;
    const std::size_t point = text.find('.');
    const std::size_t digitsEnd = point == std::string::npos ? text.size() : point;
    const std::size_t digitCount = digitsEnd - digitsBegin;

    std::string grouped;
    grouped.reserve(text.size() + digitCount / 3);
    grouped.append(text, 0, digitsBegin);
    for (std::size_t i = 0; i < digitCount; ++i) {
        if (i > 0 && (digitCount - i) % 3 == 0) grouped.push_back('.');
        grouped.push_back(text[digitsBegin + i]);
    }
    grouped.append(text, digitsEnd, std::string::npos);
    return grouped;
}

MoneyLabels MoneyLabelsFor(const DecimalValue& money) {
    return MoneyLabels{GroupedMoneyText(money), GetSuffix(money)};
}

}  // namespace volley

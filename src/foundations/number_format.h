#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "foundations/decimal_value.h"

namespace volley {

// num multiplied by itself p - 1 times; every p <= 1 gives num itself.
DecimalValue DecPow(const DecimalValue& num, int32_t p);

// d1 if d1 > d2, else d2 (a tie returns d2).
DecimalValue DMax(const DecimalValue& d1, const DecimalValue& d2);

// d1 if d1 < d2, else d2 (a tie returns d2).
DecimalValue DMin(const DecimalValue& d1, const DecimalValue& d2);

// Short form for labels: three leading characters with K, M, B, T, Qa, Qi or S
// ("1.23K", "12.3M", "123B"); later digits are cut, never rounded. Values
// below 1000 (negatives included) print in full.
std::string GetSuffix(const DecimalValue& num);

// Full money label with a "." before every third digit from the right:
// 1234567 -> "1.234.567".
std::string GroupedMoneyText(const DecimalValue& money);

// Both money labels at once, as PrintMoneyTexts shows them.
struct MoneyLabels {
    std::string full;       // moneyText
    std::string shortForm;  // moneySuffixText
};
MoneyLabels MoneyLabelsFor(const DecimalValue& money);

// The plain text and both money labels written into buffers of its own, for
// labels that follow the money at every hit without the heap.
class MoneyLabelText {
public:
    explicit MoneyLabelText(const DecimalValue& money);
    MoneyLabelText(const MoneyLabelText&) = delete;
    MoneyLabelText& operator=(const MoneyLabelText&) = delete;

    std::string_view Plain() const { return plain_; }  // ToString
    std::string_view Full() const { return {full_.data(), fullSize_}; }
    std::string_view ShortForm() const { return {short_.data(), shortSize_}; }

private:
    DecimalValue::TextBuffer digits_;
    std::string_view plain_;
    std::array<char, DecimalValue::kTextCapacity + DecimalValue::kTextCapacity / 3> full_;
    std::size_t fullSize_ = 0;
    std::array<char, DecimalValue::kTextCapacity> short_;
    std::size_t shortSize_ = 0;
};

}  // namespace volley

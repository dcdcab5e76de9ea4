// Decimal parser and printer: any text either parses or raises DecimalError;
// what parses prints back to a text that parses to the same value; the short
// form, the grouped money text and the arithmetic on two parsed values never
// crash or hit undefined behaviour.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "foundations/decimal_value.h"
#include "foundations/number_format.h"

using volley::DecimalError;
using volley::DecimalValue;

namespace {

void Combine(const DecimalValue& a, const DecimalValue& b) {
    for (int operation = 0; operation < 4; ++operation) {
        try {
            DecimalValue result = operation == 0 ? a + b : operation == 1 ? a - b : operation == 2 ? a * b : a / b;
            (void)volley::GetSuffix(result);
        } catch (const DecimalError&) {
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    // A '|' splits the input into two numbers for the arithmetic.
    const size_t bar = input.find('|');
    const std::string_view first = input.substr(0, bar);
    DecimalValue value;
    try {
        value = DecimalValue::Parse(first);
    } catch (const DecimalError&) {
        return 0;
    }
    const std::string printed = value.ToString();
    const DecimalValue again = DecimalValue::Parse(printed);
    if (again != value || again.ToString() != printed) __builtin_trap();
    (void)volley::GetSuffix(value);
    (void)volley::GroupedMoneyText(value);
    (void)Round(value);
    if (bar != std::string_view::npos) {
        try {
            Combine(value, DecimalValue::Parse(input.substr(bar + 1)));
        } catch (const DecimalError&) {
        }
    }
    return 0;
}

#pragma once

#include <string>

#include "engine/object_ref.h"
#include "foundations/decimal_value.h"

namespace volley::platform {
class UiText;
}  // namespace volley::platform

namespace volley {

// Fills a money label pair from a total: `moneyString` the plain digits,
// `moneyText` the same with a "." every three digits, `moneySuffixText` the
// short form. Every screen that shows a money total fills it this way.
void PrintMoneyTexts(const DecimalValue& money, const platform::Ref<platform::UiText>& moneyText,
                     const platform::Ref<platform::UiText>& moneySuffixText, std::string& moneyString);

// total + change; a total at the very top of the decimal range stays there
// instead of stopping the game on the next hit.
DecimalValue SumWithinRange(const DecimalValue& total, const DecimalValue& change);

}  // namespace volley

#include "economy/money_labels.h"

#include "economy/scene_widgets.h"
#include "foundations/number_format.h"

namespace volley {

void PrintMoneyTexts(const DecimalValue& money, const platform::Ref<platform::UiText>& moneyText,
                     const platform::Ref<platform::UiText>& moneySuffixText, std::string& moneyString) {
    moneyString = money.ToString();
    MoneyLabels labels = MoneyLabelsFor(money);
    SetLabel(moneyText, std::move(labels.full));
    SetLabel(moneySuffixText, std::move(labels.shortForm));
}

DecimalValue SumWithinRange(const DecimalValue& total, const DecimalValue& change) {
    try {
        return total + change;
    } catch (const DecimalError&) {
        return change.IsNegative() ? DecimalValue::MinValue : DecimalValue::MaxValue;
    }
}

}  // namespace volley

#include "economy/money_labels.h"

#include "foundations/number_format.h"
#include "widgets/scene_widgets.h"

namespace volley {

void PrintMoneyTexts(const DecimalValue& money, const platform::Ref<platform::UiText>& moneyText,
                     const platform::Ref<platform::UiText>& moneySuffixText, std::string& moneyString) {
    // Every hit pays: the texts are made on the stack and copied into the
    // labels' own storage only where they changed.
    const MoneyLabelText labels(money);
    moneyString.assign(labels.Plain());
    SetLabel(moneyText, labels.Full());
    SetLabel(moneySuffixText, labels.ShortForm());
}

DecimalValue SumWithinRange(const DecimalValue& total, const DecimalValue& change) {
    try {
        return total + change;
    } catch (const DecimalError&) {
        return change.IsNegative() ? DecimalValue::MinValue : DecimalValue::MaxValue;
    }
}

}  // namespace volley

/*
 * Picks the one total that counts at the moment: the running game's if Statistics exists, else the
 * saved one. Add changes a single total per call, since applying m to both would count it twice.
 */
#include "rewards/shop_money.h"

#include "economy/statistics.h"
#include "foundations/saved_keys.h"
#include "foundations/saved_values.h"
#include "platform/settings_store.h"
#include "rewards/boost_shop_controller.h"

namespace volley::shop_money {

DecimalValue Live() {
    if (Statistics::_instance) return Statistics::_instance->money;
    return LoadMoney(platform::Settings());
}

void Add(const DecimalValue& m) {
    if (Statistics::_instance) {
        Statistics::_instance->AddMoney(m);
        if (BoostShopController::THIS) BoostShopController::THIS->PrintMoneyTexts();
    } else if (BoostShopController::THIS) {
        // The shop keeps its own copy of the saved total, so the change goes through it.
        BoostShopController::THIS->AddMoney(m);
    } else {
        platform::Settings().SetString(SavedKeys::MONEY, (LoadMoney(platform::Settings()) + m).ToString());
    }
}

}  // namespace volley::shop_money

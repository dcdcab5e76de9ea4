/*
 * Copies the boost shop's counts and prices into the dump; without a shop the object is left
 * untouched, so the keys are absent rather than zero.
 */
#include "shell/dump/boost_state_dump.h"

#include <nlohmann/json.hpp>

#include "rewards/boost_shop_controller.h"

namespace volley::shell {

void AddBoostState(nlohmann::json& state) {
    if (!BoostShopController::THIS) return;
    const BoostShopController& shop = *BoostShopController::THIS;
    state["boosts"] = {{"penta", shop.PentaEarningsCount},
                       {"tap", shop.TapBoosterCount},
                       {"halfLife", shop.HalfLifeBlocksCount},
                       {"destroyAll", shop.DestroyAllBlocksCount}};
    // Sent as text, which a JSON reader cannot round to a double.
    state["moneyPack"] = shop.moneyPackPurchaseAmount.ToString();
    state["destroyAllPrice"] = shop.DestroyAllBlocksPrice().ToString();
}

}  // namespace volley::shell

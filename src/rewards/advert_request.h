#pragma once

namespace volley {

// Asks the advert front for a rewarded advert. The reward is the one
// BoostShopController::currentReward names; the front pays it through
// ShowReward once the advert has been watched to the end. With no advert
// ready nothing is shown and nothing is paid.
void RequestRewardedAdvert();

}  // namespace volley

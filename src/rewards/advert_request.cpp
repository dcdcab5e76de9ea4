/*
 * Passes the request to the live AdsManager; without one, nothing happens.
 */
#include "rewards/advert_request.h"

#include "services/ads_manager.h"

namespace volley {

void RequestRewardedAdvert() {
    if (AdsManager::THIS) AdsManager::THIS->ShowRewardedAds();
}

}  // namespace volley

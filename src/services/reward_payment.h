#pragma once

#include "rewards/rewards_type.h"

// Where the advert front meets the boost shop and the game clock.
namespace volley {

// The reward the boost shop asked for last (a money pack when there is no shop).
RewardsType CurrentRewardRequest();

// Pays `reward` through the live boost shop; false when none is live.
bool PayThroughBoostShop(RewardsType reward);

// A playing advert holds the game clock; panels that are open keep their own holds.
void HoldClockForAdvert();
void ReleaseClockForAdvert();

}  // namespace volley

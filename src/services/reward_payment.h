#pragma once

#include "services/rewards_type.h"

// Where the advert front meets the boost shop and the game clock.
namespace volley {

// Who pays a watched advert's reward. The boost shop sits above the advert
// front, so it hands its two steps down when it starts.
struct RewardDesk {
    RewardsType (*currentRequest)() = nullptr;  // the reward asked for last
    bool (*pay)(RewardsType reward) = nullptr;  // false when no shop is live
};
void InstallRewardDesk(RewardDesk desk);

// The reward the boost shop asked for last (a money pack when there is no shop).
RewardsType CurrentRewardRequest();

// Pays `reward` through the live boost shop; false when none is live.
bool PayThroughBoostShop(RewardsType reward);

// A playing advert holds the game clock; panels that are open keep their own holds.
void HoldClockForAdvert();
void ReleaseClockForAdvert();

}  // namespace volley

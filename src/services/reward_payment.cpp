#include "services/reward_payment.h"

#include "engine/game_api.h"
#include "foundations/clock_holders.h"

namespace volley {
namespace {

RewardDesk& Desk() {
    static RewardDesk desk;
    return desk;
}

}  // namespace

void InstallRewardDesk(RewardDesk desk) { Desk() = desk; }

RewardsType CurrentRewardRequest() {
    return Desk().currentRequest ? Desk().currentRequest() : RewardsType::MoneyPack;
}

bool PayThroughBoostShop(RewardsType reward) { return Desk().pay && Desk().pay(reward); }

void HoldClockForAdvert() { platform::Time::Hold(holders::kAdvert); }

// A panel that is still open keeps its own hold, so the game stays frozen behind it.
void ReleaseClockForAdvert() { platform::Time::Release(holders::kAdvert); }

}  // namespace volley

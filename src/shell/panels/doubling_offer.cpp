/*
 * Compares the advert payments counted when the panel opens with the count on each frame, and
 * swaps the button for the note once it has grown.
 */
#include "shell/panels/doubling_offer.h"

#include "services/ads_manager.h"
#include "widgets/scene_widgets.h"

namespace volley::shell {
namespace {

// Without an ads manager the count stays 0.
int32_t PaidSoFar(RewardsType reward) { return AdsManager::THIS ? AdsManager::THIS->PaidCountOf(reward) : 0; }

}  // namespace

void DoublingOffer::OnEnable() {
    paidWhenOpened_ = PaidSoFar(reward);
    SetShown(button, true);
    SetShown(paidNote, false);
}

void DoublingOffer::OnFrame() {
    if (PaidSoFar(reward) <= paidWhenOpened_) return;
    SetShown(button, false);
    SetShown(paidNote, true);
}

}  // namespace volley::shell

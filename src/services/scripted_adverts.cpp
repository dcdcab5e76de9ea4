/*
 * Plays no video: a show records the call and uses up the ready video, and the test raises the
 * outcome later.
 */
#include "services/scripted_adverts.h"

namespace volley::services {

void ScriptedRewardedVideo::Load(const AdRequest& request, const std::string& adUnitId) {
    requests.push_back(request);
    requestedUnits.push_back(adUnitId);
}

void ScriptedRewardedVideo::Show() {
    if (!loaded_) return;
    loaded_ = false;
    ++shows;
}

void ScriptedRewardedVideo::RaiseWatched() const {
    if (rewardOrder == RewardOrder::BeforeClose) RaiseRewarded();
    RaiseClosed();
    if (rewardOrder == RewardOrder::AfterClose) RaiseRewarded();
}

void ScriptedFallbackNetwork::Show(const std::string& placementId, ResultCallback onResult) {
    shownPlacements.push_back(placementId);
    ready = false;
    playing_ = std::move(onResult);
}

void ScriptedFallbackNetwork::Finish(ShowResult result) {
    // Emptying the member before the call lets the callback start another show without losing its
    // new callback, and makes a repeated Finish do nothing.
    ResultCallback callback = std::move(playing_);
    playing_ = {};
    if (callback) callback(result);
}

}  // namespace volley::services

#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "services/fallback_ad_network.h"
#include "services/rewarded_video_handlers.h"
#include "services/rewarded_video_service.h"

namespace volley::services {

// Advert services a test drives by hand: it decides when a load finishes and
// raises the notifications itself, from whichever thread it likes.
class ScriptedRewardedVideo : public SubscribedRewardedVideo {
public:
    void Initialize(const std::string& appId) override { initializedWith.push_back(appId); }
    void Load(const AdRequest& request, const std::string& adUnitId) override;
    bool IsLoaded() const override { return loaded_; }
    void Show() override;

    std::string TestRewardedAdUnitId() const override { return "scripted-test-unit"; }

    // How a watched video reports: the reward before the close, or after it,
    // as some platforms and mediation paths send it.
    enum class RewardOrder { BeforeClose, AfterClose };

    // The test's side.
    void FinishLoad() { loaded_ = true; }
    void LoseVideo() { loaded_ = false; }
    void RaiseRewarded() const { handlers_.RaiseRewarded({"coins", 1}); }
    void RaiseClosed() const { handlers_.RaiseClosed(); }
    // The player watched to the end: both notifications, in `rewardOrder`.
    void RaiseWatched() const;
    size_t RewardedHandlers() const { return handlers_.RewardedCount(); }
    size_t ClosedHandlers() const { return handlers_.ClosedCount(); }

    std::vector<std::string> initializedWith;
    std::vector<AdRequest> requests;
    std::vector<std::string> requestedUnits;
    int shows = 0;
    RewardOrder rewardOrder = RewardOrder::BeforeClose;

private:
    std::atomic<bool> loaded_ = false;
};

class ScriptedFallbackNetwork : public FallbackAdNetwork {
public:
    void Initialize(const std::string& gameId) override { initializedWith.push_back(gameId); }
    bool IsReady(const std::string& placementId) const override { return ready && placementId == readyPlacement; }
    void Show(const std::string& placementId, ResultCallback onResult) override;

    // The test's side: ends the show that is playing with `result`.
    void Finish(ShowResult result);

    bool ready = false;
    std::string readyPlacement = "rewardedVideo";
    std::vector<std::string> initializedWith;
    std::vector<std::string> shownPlacements;

private:
    ResultCallback playing_;
};

}  // namespace volley::services

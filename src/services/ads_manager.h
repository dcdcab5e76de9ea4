#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/part.h"
#include "services/ad_request.h"
#include "services/advert_screen.h"
#include "services/fallback_ad_network.h"
#include "services/game_thread_queue.h"
#include "services/rewarded_video_service.h"
#include "services/rewards_type.h"

namespace volley {

// The game's front to the two advertising services: keeps a primary video
// loading, shows whichever service has one ready, holds the game clock while
// it plays and has the reward paid when the player has earned it. One live
// instance for the whole run, the first scene's part, kept as a part of every
// later scene; a copy in a later scene removes itself.
class AdsManager : public platform::Behaviour<AdsManager> {
public:
    using RewardDelegate = std::function<void(const services::RewardRecord&)>;

    static inline platform::Part<AdsManager> THIS{"AdsManager"};

    // Settings, from the content file.
    bool primaryEnabled = true;
    std::string primaryAppIdAndroid;
    std::string primaryRewardedUnitIdAndroid;
    std::string fallbackGameIdAndroid;
    std::string fallbackRewardedPlacement = "rewardedVideo";
    bool useTestAdUnits = false;
    bool targetChildren = false;
    std::vector<std::string> testDevices;

    RewardDelegate rewardDelegate;
    std::string loadedRewardedUnitId;
    float rewardedVideoRequestTimeout = 0;  // real seconds since the start

    // Where the house adverts play; set by the scene that builds this object.
    services::AdvertScreenSource advertScreen;

    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

    void ShowRewardedAds();
    void LoadRewardedAd();
    void RequestRewardedAd();
    services::AdRequest CreateAdRequest() const;
    bool IsPrimaryRewardedVideoReady() const;
    void ShowPrimaryRewardedAd(RewardDelegate onReward);
    bool GetRewardedFallbackReady() const;
    // Whether a press on an advert button would play one now.
    bool AnyRewardedReady() const { return (primaryEnabled && IsPrimaryRewardedVideoReady()) || GetRewardedFallbackReady(); }
    // The primary's notifications, handled on the game thread.
    void RewardVideo(const void* sender, const services::RewardRecord& reward);
    void RewardedVideoDelegate(const void* sender);
    void Rewarded(const services::RewardRecord& reward);

    // The advert on screen, if any: which service plays it and what it pays.
    struct Showing {
        const char* service = "";
        RewardsType reward = RewardsType::MoneyPack;
        bool paid = false;
    };
    const std::optional<Showing>& Playing() const { return playing_; }
    int32_t ShownCount() const { return shown_; }
    int32_t PaidCount() const { return paid_; }
    // Rewards of one kind paid so far this run.
    int32_t PaidCountOf(RewardsType reward) const { return paidOf_[static_cast<size_t>(reward)]; }
    bool RewardWaiting() const { return waiting_.has_value(); }

    // The live instance's screen, for the house services.
    static services::AdvertScreen* LiveScreen();

private:
    void Subscribe();
    void Unsubscribe();
    void Begin(const char* service);
    void End();
    void OnFallbackResult(services::ShowResult result);
    void PayOnce(std::string_view service);
    void PayWaitingReward();

    std::shared_ptr<services::GameThreadQueue> notifications_ = std::make_shared<services::GameThreadQueue>();
    std::optional<Showing> playing_;
    // The advert that closed last, payable once until the next show begins:
    // some platforms send the primary's reward after its close.
    std::optional<Showing> closed_;
    std::optional<RewardsType> waiting_;  // earned, not yet paid
    int32_t shown_ = 0;
    int32_t paid_ = 0;
    std::array<int32_t, 9> paidOf_{};  // by RewardsType
};

}  // namespace volley

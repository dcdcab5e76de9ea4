/*
 * Plays rewarded adverts from a primary service, or from a fallback when the primary cannot be
 * used, and pays at most one reward for each. Service callbacks only post to a shared queue, which
 * OnFrame drains on the game's side. Begin records the showing and holds the clock; End moves the
 * record to closed_ and releases the clock. PayOnce marks the record paid and leaves the reward in
 * waiting_ until a boost shop takes it.
 */
#include "services/ads_manager.h"

#include "engine/game_api.h"
#include "services/outside_services.h"
#include "services/reward_payment.h"
#include "widgets/toast.h"

namespace volley {
namespace {

using services::Installed;

constexpr float kReloadAfterSeconds = 5;
constexpr float kNoVideoToastSeconds = 2.5f;
constexpr const char* kPrimary = "primary";
constexpr const char* kFallback = "fallback";

}  // namespace

services::AdvertScreen* AdsManager::LiveScreen() {
    if (!THIS || !THIS->advertScreen) return nullptr;
    return THIS->advertScreen();
}

void AdsManager::OnCreate() {
    // A second manager removes itself before touching the services. OnDestroy makes the same test,
    // so its end leaves the first one's subscriptions and clock hold alone.
    if (!(THIS == Self<AdsManager>())) {
        platform::Destroy(ObjectHandle());
        return;
    }
    Object().GetWorld().MarkSurvivesSceneChange(ObjectHandle());
    // Must come before LoadRewardedAd, which copies this unit id for the load.
    if (useTestAdUnits && Installed().primary) {
        primaryRewardedUnitIdAndroid = Installed().primary->TestRewardedAdUnitId();
    }
    if (Installed().fallback) Installed().fallback->Initialize(fallbackGameIdAndroid);
    if (Installed().primary) Installed().primary->Initialize(primaryAppIdAndroid);
    LoadRewardedAd();
}

void AdsManager::OnFrame() {
    // Notifications raised on the services' threads are handled here, in order.
    notifications_->Drain();
    PayWaitingReward();
}

void AdsManager::OnDestroy() {
    if (!(THIS == Self<AdsManager>())) return;
    Unsubscribe();
    // Gives back the clock hold taken in Begin, which would otherwise outlive the manager.
    if (playing_) End();
}

void AdsManager::ShowRewardedAds() {
    if (playing_) return;  // one advert at a time
    if (primaryEnabled && IsPrimaryRewardedVideoReady()) {
        ShowPrimaryRewardedAd([](const services::RewardRecord& reward) {
            if (THIS) THIS->Rewarded(reward);
        });
    } else if (GetRewardedFallbackReady()) {
        Begin(kFallback);
        // The callback shares ownership of the queue, so a result arriving after this manager is
        // gone still has somewhere to go. THIS is looked up only when the queue is drained.
        std::shared_ptr<services::GameThreadQueue> queue = notifications_;
        Installed().fallback->Show(fallbackRewardedPlacement, [queue](services::ShowResult result) {
            queue->Post([result] {
                if (THIS) THIS->OnFallbackResult(result);
            });
        });
    } else {
        // A press that plays nothing still answers the player.
        ShowToastIfPresent("No video available right now, try again soon", kNoVideoToastSeconds);
        // Starts a new primary load unless one is ready, so that a later press may find a video.
        RequestRewardedAd();
    }
}

void AdsManager::LoadRewardedAd() {
    loadedRewardedUnitId = primaryRewardedUnitIdAndroid;
    if (loadedRewardedUnitId.empty() || !Installed().primary) return;
    Subscribe();
    Installed().primary->Load(CreateAdRequest(), loadedRewardedUnitId);
    // Set only when a load was really started. Real time is used, so a load at 100 s allows the
    // retry in ShowPrimaryRewardedAd from 105 s.
    rewardedVideoRequestTimeout = static_cast<float>(platform::Time::RealTime()) + kReloadAfterSeconds;
}

void AdsManager::RequestRewardedAd() {
    if (!IsPrimaryRewardedVideoReady()) LoadRewardedAd();
}

services::AdRequest AdsManager::CreateAdRequest() const {
    services::AdRequestBuilder builder;
    builder.AddTestDevice("SIMULATOR");
    for (const std::string& device : testDevices) builder.AddTestDevice(device);
    // When false, the child-directed tag stays unset, which differs from sending false.
    if (targetChildren) {
        builder.TagForChildDirectedTreatment(true);
        builder.AddExtra("is_designed_for_families", "true");
    }
    return builder.Build();
}

bool AdsManager::IsPrimaryRewardedVideoReady() const {
    return Installed().primary && Installed().primary->IsLoaded();
}

void AdsManager::ShowPrimaryRewardedAd(RewardDelegate onReward) {
    rewardDelegate = std::move(onReward);
    if (IsPrimaryRewardedVideoReady()) {
        Begin(kPrimary);
        Installed().primary->Show();
    } else if (platform::Time::RealTime() >= rewardedVideoRequestTimeout) {
        LoadRewardedAd();
    }
}

bool AdsManager::GetRewardedFallbackReady() const {
    return Installed().fallback && Installed().fallback->IsReady(fallbackRewardedPlacement);
}

void AdsManager::RewardVideo(const void*, const services::RewardRecord& reward) {
    if (rewardDelegate) rewardDelegate(reward);
}

void AdsManager::RewardedVideoDelegate(const void*) {
    // A close notice from the primary must not end a fallback advert that is on screen. The next
    // primary load starts either way.
    if (playing_ && playing_->service == std::string_view(kPrimary)) End();
    LoadRewardedAd();
}

void AdsManager::Rewarded(const services::RewardRecord&) { PayOnce(kPrimary); }

void AdsManager::Subscribe() {
    services::RewardedVideoService& primary = *Installed().primary;
    std::shared_ptr<services::GameThreadQueue> queue = notifications_;
    // Unsubscribed first, so each handler is subscribed once however often loads run.
    primary.UnsubscribeClosed(this);
    primary.SubscribeClosed(this, [queue] {
        queue->Post([] {
            if (THIS) THIS->RewardedVideoDelegate(nullptr);
        });
    });
    primary.UnsubscribeRewarded(this);
    primary.SubscribeRewarded(this, [queue](const services::RewardRecord& reward) {
        queue->Post([reward] {
            if (THIS) THIS->RewardVideo(nullptr, reward);
        });
    });
}

void AdsManager::Unsubscribe() {
    if (!Installed().primary) return;
    Installed().primary->UnsubscribeClosed(this);
    Installed().primary->UnsubscribeRewarded(this);
}

void AdsManager::Begin(const char* service) {
    // Once a new advert begins, a late reward notice can no longer be paid against the previous
    // one.
    closed_.reset();
    // The reward is fixed at the start, so choosing another one during the advert does not change
    // what this showing pays.
    playing_ = Showing{service, CurrentRewardRequest()};
    ++shown_;
    HoldClockForAdvert();
}

void AdsManager::End() {
    // Kept after closing because the reward notice may arrive after the close notice; PayOnce then
    // finds the advert here.
    closed_ = playing_;
    playing_.reset();
    ReleaseClockForAdvert();
}

void AdsManager::OnFallbackResult(services::ShowResult result) {
    if (!playing_ || playing_->service != std::string_view(kFallback)) return;
    // Only a finished advert pays, while any other result just ends the showing.
    if (result == services::ShowResult::Finished) PayOnce(kFallback);
    End();
}

void AdsManager::PayOnce(std::string_view service) {
    // One reward per advert: the one on screen, else the one closed last, and
    // only for the service that showed it. A duplicate notification pays nothing.
    std::optional<Showing>& advert = playing_ ? playing_ : closed_;
    if (!advert || advert->service != service || advert->paid) return;
    // The mark is set on the stored record itself and End copies it into closed_, so a repeated
    // notice is refused even after the advert closes.
    advert->paid = true;
    ++paid_;
    ++paidOf_[static_cast<size_t>(advert->reward)];
    waiting_ = advert->reward;
    PayWaitingReward();
}

// Called on payment and again every frame; waiting_ is cleared only once PayThroughBoostShop
// reports success.
void AdsManager::PayWaitingReward() {
    // Between scenes no boost shop is live: the reward waits for the next one.
    if (waiting_ && PayThroughBoostShop(*waiting_)) waiting_.reset();
}

}  // namespace volley

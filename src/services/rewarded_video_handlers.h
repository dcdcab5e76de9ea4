#pragma once

#include <mutex>
#include <utility>
#include <vector>

#include "services/rewarded_video_service.h"

namespace volley::services {

// The subscriber lists of a rewarded-video service. Subscribing twice calls
// the handler twice, as the phone services do; unsubscribing someone who is
// not subscribed does nothing. Safe to raise from any thread.
class RewardedVideoHandlers {
public:
    using Subscriber = RewardedVideoService::Subscriber;

    void SubscribeRewarded(Subscriber who, RewardedVideoService::RewardedHandler handler);
    void UnsubscribeRewarded(Subscriber who);
    void SubscribeClosed(Subscriber who, RewardedVideoService::ClosedHandler handler);
    void UnsubscribeClosed(Subscriber who);

    // Calls the handlers on the calling thread, outside the lock.
    void RaiseRewarded(const RewardRecord& reward) const;
    void RaiseClosed() const;

    size_t RewardedCount() const;
    size_t ClosedCount() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::pair<Subscriber, RewardedVideoService::RewardedHandler>> rewarded_;
    std::vector<std::pair<Subscriber, RewardedVideoService::ClosedHandler>> closed_;
};

// A rewarded-video service whose subscriptions are kept in one such list.
class SubscribedRewardedVideo : public RewardedVideoService {
public:
    void SubscribeRewarded(Subscriber who, RewardedHandler handler) override {
        handlers_.SubscribeRewarded(who, std::move(handler));
    }
    void UnsubscribeRewarded(Subscriber who) override { handlers_.UnsubscribeRewarded(who); }
    void SubscribeClosed(Subscriber who, ClosedHandler handler) override {
        handlers_.SubscribeClosed(who, std::move(handler));
    }
    void UnsubscribeClosed(Subscriber who) override { handlers_.UnsubscribeClosed(who); }

protected:
    RewardedVideoHandlers handlers_;
};

}  // namespace volley::services

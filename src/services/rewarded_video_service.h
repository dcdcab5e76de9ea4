#pragma once

#include <functional>
#include <string>

#include "services/ad_request.h"

namespace volley::services {

// What the primary service says a watched video earned. The game pays one
// reward per notification and does not read the contents.
struct RewardRecord {
    std::string type;
    double amount = 0;
};

// The primary rewarded-video service as the game uses it: one shared video
// object holding at most one loaded video. Its two notifications may be
// raised on a thread of the service.
class RewardedVideoService {
public:
    using RewardedHandler = std::function<void(const RewardRecord&)>;
    using ClosedHandler = std::function<void()>;
    // Who subscribed: unsubscribing drops every handler of that subscriber.
    using Subscriber = const void*;

    virtual ~RewardedVideoService() = default;

    // Called once at start-up; the game neither waits for it nor reads a result.
    virtual void Initialize(const std::string& appId) = 0;
    // The loaded state turns true some time later; failures are not reported.
    virtual void Load(const AdRequest& request, const std::string& adUnitId) = 0;
    virtual bool IsLoaded() const = 0;
    // Plays the loaded video over the game.
    virtual void Show() = 0;

    virtual void SubscribeRewarded(Subscriber who, RewardedHandler handler) = 0;
    virtual void UnsubscribeRewarded(Subscriber who) = 0;
    // Raised when the video closes, rewarded or not.
    virtual void SubscribeClosed(Subscriber who, ClosedHandler handler) = 0;
    virtual void UnsubscribeClosed(Subscriber who) = 0;

    // The service's published test ad unit for rewarded videos.
    virtual std::string TestRewardedAdUnitId() const = 0;
};

}  // namespace volley::services

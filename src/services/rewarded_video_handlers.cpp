/*
 * Keeps the subscribers of the two notifications in separate lists under one mutex. Raising copies
 * a list under the lock and calls the copy after releasing it, so a handler may subscribe or
 * unsubscribe from inside its own call.
 */
#include "services/rewarded_video_handlers.h"

#include <algorithm>

namespace volley::services {

void RewardedVideoHandlers::SubscribeRewarded(Subscriber who, RewardedVideoService::RewardedHandler handler) {
    std::lock_guard lock(mutex_);
    rewarded_.emplace_back(who, std::move(handler));
}

void RewardedVideoHandlers::UnsubscribeRewarded(Subscriber who) {
    std::lock_guard lock(mutex_);
    // Removes every entry with this subscriber: after two subscriptions, one call ends both.
    std::erase_if(rewarded_, [who](const auto& entry) { return entry.first == who; });
}

void RewardedVideoHandlers::SubscribeClosed(Subscriber who, RewardedVideoService::ClosedHandler handler) {
    std::lock_guard lock(mutex_);
    closed_.emplace_back(who, std::move(handler));
}

void RewardedVideoHandlers::UnsubscribeClosed(Subscriber who) {
    std::lock_guard lock(mutex_);
    std::erase_if(closed_, [who](const auto& entry) { return entry.first == who; });
}

void RewardedVideoHandlers::RaiseRewarded(const RewardRecord& reward) const {
    decltype(rewarded_) handlers;
    {
        std::lock_guard lock(mutex_);
        // A handler unsubscribed after this copy is still called from it, so what it captures must
        // stay valid until the raise is over.
        handlers = rewarded_;
    }
    for (const auto& [who, handler] : handlers) handler(reward);
}

void RewardedVideoHandlers::RaiseClosed() const {
    decltype(closed_) handlers;
    {
        std::lock_guard lock(mutex_);
        handlers = closed_;
    }
    // Handlers run in the order they subscribed, one after another.
    for (const auto& [who, handler] : handlers) handler();
}

size_t RewardedVideoHandlers::RewardedCount() const {
    std::lock_guard lock(mutex_);
    return rewarded_.size();
}

size_t RewardedVideoHandlers::ClosedCount() const {
    std::lock_guard lock(mutex_);
    return closed_.size();
}

}  // namespace volley::services

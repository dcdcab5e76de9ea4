/*
 * Both clients answer from their own worker thread, so callers meet the threading of a real push
 * client. The scripted one shares its handler lists between subscribers and that worker, under one
 * mutex.
 */
#include "services/local_push_clients.h"

namespace volley::services {

void DesktopPushClient::CheckAndFixDependencies(Continuation continuation) {
    thread_.Run([continuation = std::move(continuation)] {
        if (continuation) continuation(DependencyStatus::UnavailableMissing);
    });
}

void ScriptedPushClient::CheckAndFixDependencies(Continuation continuation) {
    // The status is copied into the job, which therefore needs nothing from the client object.
    thread_.Run([continuation = std::move(continuation), status = status_] {
        if (continuation) continuation(status);
    });
}

void ScriptedPushClient::SubscribeTokenReceived(TokenHandler handler) {
    std::lock_guard lock(mutex_);
    tokenHandlers_.push_back(std::move(handler));
}

void ScriptedPushClient::SubscribeMessageReceived(MessageHandler handler) {
    std::lock_guard lock(mutex_);
    messageHandlers_.push_back(std::move(handler));
}

void ScriptedPushClient::DeliverToken(TokenNotification token) {
    thread_.Run([this, token = std::move(token)] {
        std::vector<TokenHandler> handlers;
        {
            std::lock_guard lock(mutex_);
            // Copied when the job runs, so handlers added after DeliverToken but before that point
            // still get the token. Calling them outside the lock lets a handler subscribe again
            // without locking the mutex twice.
            handlers = tokenHandlers_;
        }
        for (const TokenHandler& handler : handlers) handler(this, token);
    });
}

void ScriptedPushClient::DeliverMessage(MessageNotification message) {
    thread_.Run([this, message = std::move(message)] {
        std::vector<MessageHandler> handlers;
        {
            std::lock_guard lock(mutex_);
            handlers = messageHandlers_;
        }
        for (const MessageHandler& handler : handlers) handler(this, message);
    });
}

size_t ScriptedPushClient::Subscriptions() const {
    // One lock covers both sizes, so the sum belongs to a single moment.
    std::lock_guard lock(mutex_);
    return tokenHandlers_.size() + messageHandlers_.size();
}

}  // namespace volley::services

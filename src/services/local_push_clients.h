#pragma once

#include <vector>

#include "services/push_messaging_client.h"
#include "platform/worker_thread.h"

namespace volley::services {

// The desktop build has no push service: the check reports it missing, from
// the client's own thread, and nothing is ever delivered.
class DesktopPushClient : public PushMessagingClient {
public:
    void CheckAndFixDependencies(Continuation continuation) override;
    bool ServiceExpected() const override { return false; }
    void SubscribeTokenReceived(TokenHandler) override {}
    void SubscribeMessageReceived(MessageHandler) override {}
    // Waits until the check has reported.
    void AwaitIdle() { thread_.AwaitIdle(); }

private:
    platform::WorkerThread thread_;
};

// A push client that reports itself available and, when told, delivers a
// token and a message from its own thread, as a phone's client does.
class ScriptedPushClient : public PushMessagingClient {
public:
    explicit ScriptedPushClient(DependencyStatus status = DependencyStatus::Available) : status_(status) {}

    void CheckAndFixDependencies(Continuation continuation) override;
    void SubscribeTokenReceived(TokenHandler handler) override;
    void SubscribeMessageReceived(MessageHandler handler) override;

    void DeliverToken(TokenNotification token);
    void DeliverMessage(MessageNotification message);
    void AwaitIdle() { thread_.AwaitIdle(); }
    size_t Subscriptions() const;

private:
    DependencyStatus status_;
    mutable std::mutex mutex_;
    std::vector<TokenHandler> tokenHandlers_;
    std::vector<MessageHandler> messageHandlers_;
    platform::WorkerThread thread_;  // last: stops before the handlers go
};

}  // namespace volley::services

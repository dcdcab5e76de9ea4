/*
 * Switches analytics on, then brings up push messaging through a chain of callbacks, keeping no
 * state of its own. The readiness result decides whether the two notification handlers get
 * subscribed at all. The numbered log lines mark the steps, so the last number shows how far
 * start-up came.
 */
#include "services/push_messaging_init.h"

#include <string>

#include "platform/log.h"
#include "services/analytics_client.h"
#include "services/outside_services.h"

namespace volley {
namespace {

using platform::Log;

}  // namespace

void PushMessagingInit::OnStart() {
    Log::Line("PUSH 1: starting analytics");
    if (services::AnalyticsClient* analytics = services::Installed().analytics) analytics->SetCollectionEnabled(true);
    Log::Line("PUSH 2: analytics collection on, checking push messaging");
    // The client outlives every scene; the continuation holds it, never this object.
    if (services::PushMessagingClient* client = services::Installed().push) {
        // The result arrives through the continuation, so steps 3 to 8 may be logged after OnStart
        // has returned. The pointer is captured by value because the local variable is gone by
        // then.
        client->CheckAndFixDependencies(
            [client](services::DependencyStatus status) { OnReadinessChecked(*client, status); });
    }
}

void PushMessagingInit::OnReadinessChecked(services::PushMessagingClient& client, services::DependencyStatus status) {
    Log::Line("PUSH 3: push messaging check finished");
    const int code = static_cast<int>(status);
    Log::Line("PUSH 4: push messaging status " + std::to_string(code));
    // Any non-zero status ends the chain here: UnavailableMissing logs status 3 and leaves both
    // handlers unsubscribed.
    if (status != services::DependencyStatus::Available) {
        Log::Line("PUSH: push messaging unavailable, going on without it");
        const std::string failure = "Could not resolve all push messaging dependencies: status " + std::to_string(code);
        // A desktop build has no push service: the same line, without the alarm.
        if (client.ServiceExpected()) {
            Log::Error(failure);
        } else {
            Log::Line(failure);
        }
        return;
    }
    Log::Line("PUSH 5: push messaging available");
    Log::Line("PUSH 6: subscribing to registration tokens");
    // Both handlers are static, so the subscriptions hold no pointer to this object and stay valid
    // once it is destroyed.
    client.SubscribeTokenReceived(OnTokenReceived);
    Log::Line("PUSH 7: subscribing to messages");
    client.SubscribeMessageReceived(OnMessageReceived);
    Log::Line("PUSH 8: push messaging ready");
}

void PushMessagingInit::OnTokenReceived(services::PushMessagingClient::Sender, const services::TokenNotification&) {
    // The token is a credential of this device: it never goes into the log.
    Log::Line("Received Registration Token: ");
}

// Only the sender is logged; the message body is left out.
void PushMessagingInit::OnMessageReceived(services::PushMessagingClient::Sender,
                                          const services::MessageNotification& message) {
    Log::Line("Received a new message from: " + message.from);
}

}  // namespace volley

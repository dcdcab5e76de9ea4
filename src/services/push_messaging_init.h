#pragma once

#include "engine/component.h"
#include "services/push_messaging_client.h"

namespace volley {

// Starts the analytics client (collection on) and the push-messaging client
// when its object starts. Push notifications are only logged. The readiness
// continuation and the notification handlers may run on the clients' own
// threads, so they touch nothing but the log.
class PushMessagingInit : public platform::Behaviour<PushMessagingInit> {
public:
    void OnStart() override;

    static void OnReadinessChecked(services::PushMessagingClient& client, services::DependencyStatus status);
    static void OnTokenReceived(services::PushMessagingClient::Sender sender,
                                const services::TokenNotification& token);
    static void OnMessageReceived(services::PushMessagingClient::Sender sender,
                                  const services::MessageNotification& message);
};

}  // namespace volley

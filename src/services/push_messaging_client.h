#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace volley::services {

// The finished readiness check: 0 is available, anything else means a
// dependency is missing or cannot be fixed.
enum class DependencyStatus : int32_t {
    Available = 0,
    UnavailableDisabled = 1,
    UnavailableInvalid = 2,
    UnavailableMissing = 3,
    UnavailablePermission = 4,
    UnavailableUpdateRequired = 5,
    UnavailableUpdating = 6,
    UnavailableOther = 7,
};

struct TokenNotification {
    std::string token;
};

struct MessageNotification {
    std::string from;  // the sender
    std::string body;
};

// The push-messaging client as the game uses it. Its continuation and its
// notifications may run on threads of the client.
class PushMessagingClient {
public:
    using Sender = const void*;
    using Continuation = std::function<void(DependencyStatus)>;
    using TokenHandler = std::function<void(Sender, const TokenNotification&)>;
    using MessageHandler = std::function<void(Sender, const MessageNotification&)>;

    virtual ~PushMessagingClient() = default;

    // Starts the check and returns at once; the continuation receives the result.
    virtual void CheckAndFixDependencies(Continuation continuation) = 0;
    // False where the build has no push service at all: its absence is then
    // expected, not a fault worth an error line.
    virtual bool ServiceExpected() const { return true; }
    virtual void SubscribeTokenReceived(TokenHandler handler) = 0;
    virtual void SubscribeMessageReceived(MessageHandler handler) = 0;
};

}  // namespace volley::services

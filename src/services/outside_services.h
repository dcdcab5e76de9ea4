#pragma once

namespace volley::services {

class RewardedVideoService;
class FallbackAdNetwork;
class AnalyticsClient;
class PushMessagingClient;

// The outside services of this run. Any of them may be missing: a missing
// advert service never has a video, a missing client is not started.
struct OutsideServices {
    RewardedVideoService* primary = nullptr;
    FallbackAdNetwork* fallback = nullptr;
    AnalyticsClient* analytics = nullptr;
    PushMessagingClient* push = nullptr;
};

// The services installed for the run (all missing when none are).
const OutsideServices& Installed();

// Installs `services` while it lives; the services must outlive it.
class ScopedServices {
public:
    explicit ScopedServices(const OutsideServices& services);
    ~ScopedServices();
    ScopedServices(const ScopedServices&) = delete;
    ScopedServices& operator=(const ScopedServices&) = delete;

private:
    OutsideServices previous_;
};

}  // namespace volley::services

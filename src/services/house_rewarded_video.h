#pragma once

#include <optional>
#include <string>

#include "services/advert_screen.h"
#include "services/house_advert_settings.h"
#include "services/rewarded_video_handlers.h"
#include "services/rewarded_video_service.h"
#include "platform/worker_thread.h"

namespace volley::services {

// The desktop stand-in for the primary rewarded-video service: a load is
// ready after the set delay, a show plays the game's own advert card, and
// both notifications are raised on the service's own thread, as a phone
// service raises them. Called on the game thread.
class HouseRewardedVideo : public SubscribedRewardedVideo {
public:
    // A frame-counted run waits for each notification to be raised before
    // going on, so it replays the same way every time.
    enum class Delivery { AsTheyCome, AwaitEach };

    HouseRewardedVideo(HouseAdvertSettings settings, AdvertScreenSource screen, ServiceClock clock,
                       Delivery delivery);

    void Initialize(const std::string& appId) override;
    void Load(const AdRequest& request, const std::string& adUnitId) override;
    bool IsLoaded() const override;
    void Show() override;

    std::string TestRewardedAdUnitId() const override { return "house-test-rewarded"; }

private:
    void Raise(std::function<void()> notification);

    HouseAdvertSettings settings_;
    AdvertScreenSource screen_;
    ServiceClock clock_;
    Delivery delivery_;
    std::string appId_;
    std::optional<double> readyAt_;  // set while a video loads or waits to be shown
    platform::WorkerThread thread_;  // stops before the handlers of the base go
};

}  // namespace volley::services

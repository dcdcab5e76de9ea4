/*
 * Makes the advert services the mode asks for, gathers them with the analytics and push clients as
 * plain pointers, and installs that set for this object's lifetime.
 */
#include "shell/scenes/run_services.h"

#include "engine/engine.h"
#include "services/ads_manager.h"

namespace volley::shell {
namespace {

// Gives 0 while no engine exists, as this object is made before it.
double RunRealTime() {
    return platform::Engine::HasCurrent() ? platform::Engine::Current().Clock().RealTime() : 0;
}

}  // namespace

RunServices::RunServices(AdvertMode mode, const AdvertContent& settings, bool frameCounted) {
    const services::HouseAdvertSettings timing{settings.loadSeconds, settings.advertSeconds};
    const services::AdvertScreenSource screen = [] { return AdsManager::LiveScreen(); };
    if (mode == AdvertMode::Both || mode == AdvertMode::Primary) {
        // A frame-counted run waits for each notification, so replays match.
        const auto delivery = frameCounted ? services::HouseRewardedVideo::Delivery::AwaitEach
                                           : services::HouseRewardedVideo::Delivery::AsTheyCome;
        primary_ = std::make_unique<services::HouseRewardedVideo>(timing, screen, RunRealTime, delivery);
    }
    if (mode == AdvertMode::Both || mode == AdvertMode::Fallback) {
        fallback_ = std::make_unique<services::HouseFallbackNetwork>(timing, screen, RunRealTime);
    }
    // A service the mode leaves out is a null pointer here. The set must be filled before it is
    // installed.
    services_ = {primary_.get(), fallback_.get(), &analytics_, &push_};
    installed_.emplace(services_);
}

}  // namespace volley::shell

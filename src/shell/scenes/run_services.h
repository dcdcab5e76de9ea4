#pragma once

#include <memory>
#include <optional>

#include "services/analytics_client.h"
#include "services/house_fallback_network.h"
#include "services/house_rewarded_video.h"
#include "services/local_push_clients.h"
#include "services/outside_services.h"
#include "shell/content/game_content.h"
#include "shell/scenes/advert_mode.h"

namespace volley::shell {

// The outside services of one run: the house advert services that --adverts
// allows, the local analytics switch and the desktop push client. Make it
// before the engine, so the services outlive every object that uses them;
// they are installed for the game while it lives.
class RunServices {
public:
    RunServices(AdvertMode mode, const AdvertContent& settings, bool frameCounted);

    const services::OutsideServices& Services() const { return services_; }

private:
    std::unique_ptr<services::HouseRewardedVideo> primary_;
    std::unique_ptr<services::HouseFallbackNetwork> fallback_;
    services::LocalAnalytics analytics_;
    services::DesktopPushClient push_;
    services::OutsideServices services_;
    std::optional<services::ScopedServices> installed_;
};

}  // namespace volley::shell

#pragma once

#include <optional>
#include <string>

#include "services/advert_screen.h"
#include "services/fallback_ad_network.h"
#include "services/house_advert_settings.h"

namespace volley::services {

// The desktop stand-in for the fallback network: a video of the placement is
// ready the set delay after start-up and after each show; a show plays the
// game's own advert card and reports finished, skipped or failed when it ends.
class HouseFallbackNetwork : public FallbackAdNetwork {
public:
    HouseFallbackNetwork(HouseAdvertSettings settings, AdvertScreenSource screen, ServiceClock clock);

    void Initialize(const std::string& gameId) override;
    bool IsReady(const std::string& placementId) const override;
    void Show(const std::string& placementId, ResultCallback onResult) override;

private:
    HouseAdvertSettings settings_;
    AdvertScreenSource screen_;
    ServiceClock clock_;
    std::optional<double> readyAt_;  // unset before start-up and while a video plays
    bool showing_ = false;
};

}  // namespace volley::services

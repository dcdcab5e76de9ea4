#pragma once

#include <functional>

namespace volley::services {

// The timing shared by both house services.
struct HouseAdvertSettings {
    double loadSeconds = 2;     // from a load request to a video being ready
    float advertSeconds = 15;   // how long an advert runs before its reward is earned
};

// Seconds of real time since the run started; the house services measure
// their loads with it (in a headless run it counts frames).
using ServiceClock = std::function<double()>;

}  // namespace volley::services

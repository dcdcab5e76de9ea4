#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <thread>
#include <vector>

#include "engine/game_api.h"
#include "services/ads_manager.h"
#include "services/outside_services.h"
#include "services/scripted_adverts.h"
#include "shell/game_scene_fixture.h"

namespace volley::services::testing {

// The real game scene over scripted advert services: the test decides when a
// video has loaded and raises the notifications itself, from threads of its own.
class AdvertFront : public shell::testing::SceneTest {
protected:
    ScriptedRewardedVideo primary;
    ScriptedFallbackNetwork fallback;
    ScopedServices installed{{&primary, &fallback, nullptr, nullptr}};

    void OpenGame() {
        Open("Game");
        Frames(1);
    }
    AdsManager& Ads() { return *AdsManager::THIS; }
    float TimeScale() { return engine.Clock().TimeScale(); }

    // Runs `raise` on `threads` threads at once, as a service's own threads would.
    static void FromThreads(int threads, const std::function<void()>& raise) {
        std::vector<std::thread> raisers;
        for (int i = 0; i < threads; ++i) raisers.emplace_back(raise);
        for (std::thread& raiser : raisers) raiser.join();
    }
    void ShowLoadedPrimary() {
        primary.FinishLoad();
        Ads().ShowRewardedAds();
        Frames(1);
    }
};

}  // namespace volley::services::testing

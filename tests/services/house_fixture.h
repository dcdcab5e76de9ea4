/*
 * Opens the real game scene over the house advert services, with either one left out on request,
 * for tests that press buttons as a player does. OpenWith installs the chosen services first, then
 * opens the scene and runs enough frames for a video to be ready.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "app/headless_loop.h"
#include "engine/game_object.h"
#include "engine/ui/ui_shown_buttons.h"
#include "platform/input/pointer_script.h"
#include "services/ads_manager.h"
#include "services/house_fallback_network.h"
#include "services/house_rewarded_video.h"
#include "services/outside_services.h"
#include "shell/game_scene_fixture.h"

namespace volley::services::testing {

// The shipped settings: a video is ready 2 s after it is asked for and an
// advert runs 6 s; a headless run counts both in frames.
constexpr int kLoadFrames = 121;
// 6 s at 60 frames is 360, and one more frame carries the run past the end. The load time follows
// the same sum: 2 x 60 + 1.
constexpr int kAdvertFrames = 361;

// Real time, because game time stands still while an advert plays and an advert timed by it would
// never finish.
inline double EngineSeconds() { return platform::Engine::Current().Clock().RealTime(); }

class HouseAdverts : public shell::testing::SceneTest {
protected:
    // Declared before both services, which are constructed from it.
    const HouseAdvertSettings timing{2, 6};
    // The screen is looked up through a function because the services are built before any scene
    // is open.
    HouseRewardedVideo primary{timing, [] { return AdsManager::LiveScreen(); }, EngineSeconds,
                               HouseRewardedVideo::Delivery::AwaitEach};
    HouseFallbackNetwork fallback{timing, [] { return AdsManager::LiveScreen(); }, EngineSeconds};
    // Declared after the services it points to, so it is destroyed before them.
    std::unique_ptr<ScopedServices> installed;

    void OpenWith(bool withPrimary, bool withFallback) {
        installed = std::make_unique<ScopedServices>(
            OutsideServices{withPrimary ? &primary : nullptr, withFallback ? &fallback : nullptr, nullptr, nullptr});
        Open("Game");
        Frames(kLoadFrames);
    }
    AdsManager& Ads() { return *AdsManager::THIS; }
    bool CardShown() { return engine.GetWorld().FindByName("Advert")->ActiveInHierarchy(); }

};

}  // namespace volley::services::testing

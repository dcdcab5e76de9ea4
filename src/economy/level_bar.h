#pragma once

#include <cstdint>
#include <string_view>

#include "engine/component.h"
#include "engine/part.h"

namespace volley::platform {
class UiText;
class UiImage;
}  // namespace volley::platform

namespace volley {

// The player level and its progress bar. Destroyed blocks fill it; a full bar
// raises the level and pauses behind the level-up panel; progress below zero
// is a game over.
class LevelBar : public platform::Behaviour<LevelBar> {
public:
    static inline platform::Part<LevelBar> _instance{"LevelBar"};

    platform::Ref<platform::UiImage> fillImage;
    platform::Ref<platform::UiText> lv1;  // level caption
    platform::ObjectRef upgradeButton;     // a level-up waits while it is shown
    int32_t destroyedBlocks = 0;           // may go below zero
    int32_t level = 1;
    int32_t allBlocksToUpgrade = 10;
    platform::ObjectRef upgradePanel;
    platform::ObjectRef upgradeEffect;
    platform::ObjectRef gameOverPanel;
    platform::ObjectRef gameOverEffect;
    platform::Ref<platform::UiText> upgradeBonus;
    platform::Ref<platform::UiText> progress;  // "37 / 110"
    void MapHandles(const platform::CloneMap& map) override {
        map(fillImage, lv1, upgradeButton, upgradePanel, upgradeEffect, gameOverPanel, gameOverEffect, upgradeBonus,
            progress);
    }

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void OnUpgrade();
    void OnGameOver();
    // Lets go of the hold the closing panel took (holders::kLevelUp,
    // kGameOver or kOffline); bound to the buttons that close the panels.
    // Play resumes once nothing else holds the clock.
    void SetTimeScaleBack(std::string_view holder);

private:
    void ShowProgress();
};

}  // namespace volley

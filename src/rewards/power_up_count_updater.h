#pragma once

#include <cstdint>

#include "engine/component.h"

namespace volley::platform {
class UiText;
}  // namespace volley::platform

namespace volley {

// Which saved count a PowerUpCountUpdater shows.
enum class PowerUpType : int32_t { HalfLifeBlocks = 0, DestroyAllBlocks = 1 };

// Keeps a label on the saved destroy-all or half-life count.
class PowerUpCountUpdater : public platform::Behaviour<PowerUpCountUpdater> {
public:
    PowerUpType powerUpType = PowerUpType::DestroyAllBlocks;
    platform::Ref<platform::UiText> label;  // the text on its own object unless set
    void MapHandles(const platform::CloneMap& map) override { map(label); }

    void OnFrame() override;
};

}  // namespace volley

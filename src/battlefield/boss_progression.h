#pragma once

#include <optional>
#include <vector>

#include "engine/component.h"

namespace volley::platform {
class UiImage;
}  // namespace volley::platform

namespace volley {

class Block;

// The boss bar: how much of the current boss map's hit points is left. When
// it runs nearly empty the destroyBoss quests move on, once per visit.
class BossProgression : public platform::Behaviour<BossProgression> {
public:
    platform::ObjectRef bossHolder;  // the clone of the current boss map
    platform::Ref<platform::UiImage> fillImage;
    std::optional<std::vector<platform::Ref<Block>>> blocks;  // unset until the first capture
    void MapHandles(const platform::CloneMap& map) override { map(bossHolder, fillImage, blocks); }
    float allHp = 0;
    float currentHp = 0;
    bool questCounted = false;

    static constexpr double kCaptureDelay = 0.15;  // by then the map is placed and its boss strengthened
    static constexpr float kNearlyEmpty = 0.01f;

    void OnEnable() override;
    void OnFrame() override;
    void OnLateFrame() override;

    void GetHPs();

private:
    platform::Routine AssignBlocks();
    void RememberHps();

    // The last hit points seen of each captured block: a destroyed block keeps
    // counting with them.
    std::vector<float> lastHps_;
};

}  // namespace volley

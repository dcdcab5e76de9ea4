#pragma once

#include <cstdint>

#include "platform/engine/component.h"

namespace volley {

// One quest entry of the quests panel. Counting sites of the game add to
// `progression` through BoostShopController::AddQuestProgress.
class Level : public platform::Behaviour<Level> {
public:
    // What counts toward the quest.
    enum class Type : int32_t {
        destroyBlock = 0,
        completeLevel = 1,
        tapDamage = 2,
        useBoosters = 3,
        laserDestroy = 4,
        destroyBoss = 5,
        tapLevel = 6,
        perfectWave = 7,
        fireRateLevel = 8,
    };

    int32_t id = 0;             // part of the quest's saved keys
    int32_t levelToUnlock = 0;  // player level from which the quest is open
    int32_t progression = 0;
    int32_t allProgression = 0;  // the goal
    Type type = Type::destroyBlock;
};

}  // namespace volley

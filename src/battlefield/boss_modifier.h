#pragma once

#include <cstdint>

#include "engine/component.h"

namespace volley {

// Marks the boss among the pieces of a block map: once the block has taken
// its hit points, they are multiplied.
class BossModifier : public platform::Behaviour<BossModifier> {
public:
    int32_t multiplier = 1;

    void OnStart() override;

private:
    platform::Routine Strengthen();
};

}  // namespace volley

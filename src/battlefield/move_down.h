#pragma once

#include <cstdint>
#include <string_view>

#include "engine/component.h"
#include "foundations/decimal_value.h"

namespace volley {

// Sinks a wave group down the field and ends it: a cleared group pays the
// wave-clear bonus, a group that sank far below the field is removed.
class MoveDown : public platform::Behaviour<MoveDown> {
public:
    float speed = 0;       // world units a second
    int32_t laserNum = 0;  // lasers in the group at its first frame
    int32_t blocksLost = 0;  // its blocks that reached the bottom zone

    static constexpr float kEntrySpeed = 2.f;
    static constexpr double kEntrySeconds = 1.5;
    static constexpr float kRemovalHeight = -10.f;

    // The group's maker knows its lasers: the first frame then need not look.
    void SetLaserCount(int32_t lasers);

    void OnStart() override;
    void OnPhysicsStep() override;
    void OnFrame() override;

    void DestructionBonus();
    // A wave that lost blocks is cleared, not perfect: its cheer says so.
    static constexpr std::string_view kClearedWithLosses = "WAVE CLEAR";

private:
    platform::Routine StartGravity();
    bool Paused() const;
    int32_t CountLasers() const;
    void ShowBonusEffect(const DecimalValue& shown);

    bool lasersCounted_ = false;
};

}  // namespace volley

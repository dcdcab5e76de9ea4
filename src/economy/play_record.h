#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "foundations/game_events.h"

namespace volley {

// What happened in this run of the program, for the reports of tools and
// the bot: nothing of it is saved, and scene changes keep it.
struct PlayRecord {
    int32_t gameOvers = 0;          // game-over panels shown
    int32_t failingWaves = 0;       // waves whose lost blocks brought one or more game overs
    int32_t bossesMet = 0;          // boss waves that entered the field
    int32_t bossesBeaten = 0;       // boss pieces destroyed by a hit
    int32_t bossBarsEmptied = 0;    // boss waves whose bar ran nearly empty
    int32_t bossesLost = 0;         // boss pieces that reached the bottom
    double secondsHeldBack = 0;     // game time a due shot waited for the ball limit
    double moneyEarned = 0;         // every payment, before anything was spent
    std::array<double, kIncomeKinds> earnedFrom{};  // the same by source

    // The boss wave now on the field, from its capture by the boss bar.
    struct BossWave {
        bool captured = false;
        bool barEmptied = false;
    } bossWave;

    // Which wave group lost the last block, and which one brought the last game over.
    uint64_t lastLossWave = 0;
    uint64_t lastGameOverWave = 0;

    void NoteBossWaveMet();
    void NoteBossCaptured();
    void NoteBossBarNearlyEmpty();
    void NoteBlockLost(uint64_t waveGroup);
    void NoteGameOver();
    // Every positive payment; `NoteIncome` sorts some of it by source, and
    // what no site sorted came from adverts and quests.
    void NoteEarned(double amount);
    void NoteIncome(Income source, double amount);
    double EarnedFrom(Income source) const;

    static PlayRecord& OfThisRun();
};

}  // namespace volley

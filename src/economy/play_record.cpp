#include "economy/play_record.h"

namespace volley {

void PlayRecord::NoteBossWaveMet() {
    ++bossesMet;
    // Until its capture the bar still sums the last map's blocks.
    bossWave = {};
}

void PlayRecord::NoteBossCaptured() { bossWave = {.captured = true, .barEmptied = false}; }

void PlayRecord::NoteBossBarNearlyEmpty() {
    if (!bossWave.captured || bossWave.barEmptied) return;
    bossWave.barEmptied = true;
    ++bossBarsEmptied;
}

void PlayRecord::NoteBlockLost(uint64_t waveGroup) { lastLossWave = waveGroup; }

// A game over leaves the field as it is, so the same wave can bring several.
void PlayRecord::NoteGameOver() {
    ++gameOvers;
    if (lastLossWave == lastGameOverWave) return;
    lastGameOverWave = lastLossWave;
    ++failingWaves;
}

void PlayRecord::NoteEarned(double amount) {
    moneyEarned += amount;
    earnedFrom[static_cast<std::size_t>(Income::AdvertsAndQuests)] += amount;
}

void PlayRecord::NoteIncome(Income source, double amount) {
    earnedFrom[static_cast<std::size_t>(source)] += amount;
    earnedFrom[static_cast<std::size_t>(Income::AdvertsAndQuests)] -= amount;
}

double PlayRecord::EarnedFrom(Income source) const { return earnedFrom[static_cast<std::size_t>(source)]; }

PlayRecord& PlayRecord::OfThisRun() {
    static PlayRecord record;
    return record;
}

}  // namespace volley

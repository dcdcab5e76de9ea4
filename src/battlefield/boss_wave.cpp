#include "battlefield/block.h"
#include "battlefield/boss_progression.h"
#include "battlefield/game_manager.h"
#include "economy/play_record.h"
#include "engine/game_api.h"
#include "engine/random.h"
#include "widgets/sound_manager.h"

namespace volley {

// A boss wave clones one of the hand-made block maps instead of a random
// grid. Unlike a normal wave it adds no descent of its own and no per-piece
// rise in hit points; boss pieces multiply theirs on their own.
void GameManager::BossWave() {
    // A scene without maps still gets a wave rather than none.
    if (blockMaps.empty()) {
        Spawn();
        return;
    }
    PlayRecord::OfThisRun().NoteBossWaveMet();
    SoundManager::PlayCue(platform::Cue::BossArrives);
    // Switching the bar on starts its wait for the new map at once.
    if (bossProgress) bossProgress->SetActive(true);
    const int32_t pick = platform::Random::Range(0, static_cast<int32_t>(blockMaps.size()));
    const platform::ObjectRef& original = blockMaps[static_cast<size_t>(pick)];
    platform::ObjectRef map = stock_.Take(original, {}, {kWaveEntry, original->LocalScale()});
    if (bossProgress) {
        if (auto bar = bossProgress->GetComponent<BossProgression>()) bar->bossHolder = map;
    }
    prevWaveCenter = map;

    const float tough = static_cast<float>(averageHp);
    for (const auto& block : map->GetComponentsInChildren<Block>()) {
        float hp = platform::Random::Range(tough * 0.6f, tough * 0.8f);
        block->hp = DecimalValue(static_cast<int64_t>(hp));
        blocks.push_back(block->ObjectHandle());
    }
}

}  // namespace volley

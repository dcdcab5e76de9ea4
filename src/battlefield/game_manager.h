#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "battlefield/piece_stock.h"
#include "engine/component.h"
#include "engine/part.h"
#include "platform/math_types.h"

namespace volley::platform {
class SpriteRenderer;
}  // namespace volley::platform

namespace volley {

class Block;

// Runs the battlefield of the game scene: when a wave enters, how tough it
// is and where its pieces sit; the wave list of live blocks; the two timed
// boosts; destroy-all and half-life; the pause flag; and the scene flow
// around it (first-launch tutorial, rate-us, back to the menu, background
// cross-fade, danger signal).
class GameManager : public platform::Behaviour<GameManager> {
public:
    static inline platform::Part<GameManager> _instance{"GameManager"};

    // Block looks, all indexed alike (scene data). Pictures by name.
    std::vector<platform::Color> colors;
    std::vector<platform::Color> fadeColors;
    std::vector<std::string> blockColorSprites;
    std::vector<std::string> blockFadeColorSprites;
    std::vector<std::string> triangleColorSprites;
    std::vector<std::string> triangleFadeColorSprites;
    std::vector<platform::ObjectRef> blocks;  // the wave list; lasers are never on it
    std::vector<platform::Ref<Block>> blocksToSpawn;  // [0] common, the rest rarer
    platform::ObjectRef laser;
    std::vector<platform::ObjectRef> blockMaps;
    int64_t averageHp = 0;
    std::vector<platform::ObjectRef> explosions;
    platform::ObjectRef prevWaveCenter;  // the latest wave group
    int32_t waveNum = 0;
    float boostTime = 0;     // five-fold earnings while > 0
    float tapBoostTime = 0;  // tap booster while > 0
    std::vector<std::string> bgs;
    platform::ObjectRef bg;
    platform::ObjectRef minusText;
    platform::ObjectRef bossProgress;
    bool isPaused = false;
    bool isTutorialPassed = false;
    platform::ObjectRef rateUsBtn;
    std::string androidRateUsLink;
    bool firstLaunch = false;
    platform::ObjectRef tutorialMsg;

    // Whether a listed block stood below the danger height this frame.
    bool dangerSignal = false;

    static constexpr float kDangerHeight = -1.f;
    static constexpr float kNextWaveHeight = -5.f;
    static constexpr platform::Vec3 kWaveEntry{0, 8, 0};

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void DestroyAllBlocks();
    void HalfLifeAllBlocks();

    // Controls of the game scene.
    void Pause(bool pause);
    void OpenTutorial();
    void CloseTutorial();
    void RateGame();
    void GoToMenuScene();
    void ChangeBg();

    void StartNewWave();
    void Spawn();
    void BossWave();
    // Draws a free cell of the 8 × 7 grid, marks it taken and returns its
    // position relative to the wave group.
    platform::Vec3 GetBlockPosition(std::vector<platform::Vec2>& occupied);
    void CheckForShooterSpriteChange();
    void ShowOrHideRateUsButton();

private:
    platform::Routine FirstLaunch();
    platform::Routine FadeBg();

    // Whether the piece placed joined the wave list (a laser does not).
    bool PlacePiece(int32_t index, platform::ObjectRef group, std::vector<platform::Vec2>& occupied);
    platform::ObjectRef PickTemplate(int32_t roll) const;
    void ShowRandomBg();
    void StockPieces();
    void ShowOtherBg(platform::SpriteRenderer& renderer, const std::string& before);
    void SetBgOpacity(float alpha);

    PieceStock stock_;
    void MapHandles(const platform::CloneMap& map) override {
        map(blocks, blocksToSpawn, laser, blockMaps, explosions, prevWaveCenter, bg, minusText, bossProgress,
            rateUsBtn, tutorialMsg, stock_);
    }
};

}  // namespace volley

#pragma once

#include <cstdint>
#include <string>

#include "battlefield/block_type.h"
#include "engine/component.h"
#include "foundations/decimal_value.h"
#include "foundations/game_events.h"
#include "platform/math_types.h"
#include "platform/render/picture_name.h"

namespace volley::platform {
class SpriteRenderer;
class TextMesh;
}  // namespace volley::platform

namespace volley {

class GameManager;

// One target of a wave. Balls, presses and laser beams take hit points off
// it, and every hit pays at once; at zero it explodes and counts toward the
// level bar and the quests. Sinking into the boundary zone loses it and
// costs level-bar progress.
class Block : public platform::Behaviour<Block> {
public:
    DecimalValue hp;     // set by the wave before the first frame
    DecimalValue maxHp;  // hp at set-up
    platform::Ref<platform::TextMesh> hpText;
    BlockType blockType = BlockType::SquareBlock;
    platform::Color fadeColor;
    platform::Color startColor;
    platform::PictureName fadeColorSprite;
    platform::Ref<GameManager> gm;
    platform::Ref<platform::SpriteRenderer> sr;
    // Text sizes in world units, as the text mesh takes them: below 10 hit
    // points, below 100, from 100.
    float font1 = 0;
    float font2 = 0;
    float font3 = 0;
    bool coloring = true;
    platform::Ref<platform::SpriteRenderer> sp;
    void MapHandles(const platform::CloneMap& map) override { map(hpText, gm, sr, sp); }
    platform::Vec3 baseScale;

    static constexpr float kHitPulse = 0.05f;
    static constexpr float kSecondPictureAlpha = 0.3137255f;  // 80/255

    void OnStart() override;
    void OnContactBegin(const platform::Contact& contact) override;
    void OnZoneEnter(const platform::Contact& contact) override;
    void OnPress() override;
    void OnPointerLeave() override;
    void OnDestroy() override;

    // Settles a hit that has already lowered hp: destruction (told to the
    // game with what broke the block), text, colours, pulse.
    void HitByBall(float scaleDif, BlockSource source = BlockSource::Ball);
    // Explosion and removal; callers take the block off the wave list.
    void DestroyBlock();
    void HalfLifeBlock();
    void SetFontSize();

private:
    platform::Routine Scale(float scaleDif);
    platform::Routine ScaleBack(float scaleDif);

    // The live shooter holds its steering while a finger is on a block.
    static void SetBlockTapped(bool tapped);
    // Set-up runs at the first frame, or earlier if a hit arrives first.
    void SetUpOnce();
    void TakeLooks();
    void OnBallHit(const DecimalValue& damage);
    void OnBoundaryLoss();
    void OnLaserHit();
    void ShowMinusText();
    void ShowHp();
    void TintFromPicture();
    void RestartPulse(float scaleDif);
    void LeaveWaveList();
    bool Gone() const;
    GameManager& Manager();

    bool setUp_ = false;
};

}  // namespace volley

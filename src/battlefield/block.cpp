/*
 * Runs a block's life from set-up through hits to its removal. Ball contacts, laser zones and
 * presses each pay out, lower hp and then hand over to HitByBall, which settles the result.
 * Sinking into the boundary takes a separate path that posts no BlockDestroyed event and charges
 * the level bar instead. Entry points run SetUpOnce first, because a hit can arrive before the
 * first frame. Removal is deferred by the engine, so entry points that take hits check Gone.
 */
#include "battlefield/block.h"

#include <algorithm>

#include "battlefield/damage_source.h"
#include "battlefield/game_manager.h"
#include "battlefield/move_down.h"
#include "battlefield/whole_number.h"
#include "economy/economy_rules.h"
#include "economy/level_bar.h"
#include "economy/level_progress.h"
#include "economy/play_record.h"
#include "economy/statistics.h"
#include "engine/game_api.h"
#include "engine/random.h"
#include "engine/render/particle_effect.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "foundations/game_events.h"
#include "foundations/number_format.h"
#include "shooter/player.h"
#include "widgets/sound_manager.h"

namespace volley {
namespace {

using platform::Color;
using platform::ObjectRef;
using platform::Random;
using platform::Vec3;

constexpr float kPulseRate = 17.f;  // one pulse half lasts 1/17 s
constexpr int32_t kTapBoostFactor = 5;

float Clamp01(float t) { return t > 0 ? (t < 1 ? t : 1) : 0; }  // NaN gives 0

// Weighted so that t = 1 lands exactly on b: a pulse must end on baseScale.
float Lerp(float a, float b, float t) { return a * (1 - t) + b * t; }

// The pulse squashes in x and y only; z is left exactly as it was.
Vec3 LerpXY(Vec3 a, Vec3 b, float t) {
    // Clamping keeps a long frame from overshooting: t = 1.13 gives exactly b in x and y.
    t = Clamp01(t);
    return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), a.z};
}

Color Lerp(Color a, Color b, float t) {
    t = Clamp01(t);
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

void Credit(Income source, const DecimalValue& amount) { GameEvents::OfTheGame().Post(MoneyEarned{amount, source}); }

int32_t Count(size_t size) { return static_cast<int32_t>(size); }

}  // namespace

void Block::OnStart() { SetUpOnce(); }

void Block::SetUpOnce() {
    // The flag is raised before any work, so set-up runs once whether the first frame or a hit
    // gets here first.
    if (setUp_) return;
    setUp_ = true;
    gm = GameManager::_instance;
    hpText = Object().GetComponentInChildren<platform::TextMesh>();
    ShowHp();
    sr = Object().GetComponent<platform::SpriteRenderer>();
    TakeLooks();
    // Callers run set-up before they subtract damage, so this records the full hit points even
    // when a hit comes before the first frame.
    maxHp = hp;
    if (coloring) TintFromPicture();
    SetFontSize();
    // Both halves of the pulse measure from this scale, so it has to be read before any pulse has
    // changed it.
    baseScale = Object().LocalScale();
}

void Block::TakeLooks() {
    const GameManager& manager = *gm;
    // One index serves all the lists, so the text colours, the picture and its faded twin belong
    // together. Each list used here must be at least as long as colors.
    size_t k = static_cast<size_t>(Random::Range(0, Count(manager.colors.size())));
    startColor = manager.colors.at(k);
    fadeColor = manager.fadeColors.at(k);
    if (blockType == BlockType::TriangleBlock) {
        sr->pictureName = manager.triangleColorSprites.at(k);
        fadeColorSprite = manager.triangleFadeColorSprites.at(k);
    } else if (blockType == BlockType::SquareBlock) {
        sr->pictureName = manager.blockColorSprites.at(k);
        fadeColorSprite = manager.blockFadeColorSprites.at(k);
    } else {
        return;  // a boss piece keeps its own picture
    }
    sr->picture = nullptr;
}

void Block::SetFontSize() {
    if (hp < 10) {
        hpText->fontSize = font1;
    } else if (hp < 100) {
        hpText->fontSize = font2;
    } else {
        hpText->fontSize = font3;
    }
}

void Block::OnContactBegin(const platform::Contact& contact) {
    if (contact.otherTag != "Ball" || !contact.other || Gone()) return;
    auto ball = contact.other->GetComponent<DamageSource>();
    if (!ball) return;
    SetUpOnce();
    OnBallHit(ball->damage);
}

void Block::OnBallHit(const DecimalValue& damage) {
    // Every ball hit pays its capped damage twice.
    const EconomyRules& rules = Economy();
    // The pay has to be worked out before hp drops. With hp 3 and damage 10, paid is 3 and hp
    // becomes -7, which HitByBall treats as destroyed.
    DecimalValue paid = DMin(hp, damage);
    for (int32_t i = 0; i < rules.ballHitPaidTimes; ++i) Credit(Income::BallHits, paid);
    hp = hp - damage;
    if (Manager().boostTime > 0) Credit(Income::BallHits, damage * rules.pentaExtraTimes);
    HitByBall(kHitPulse);
}

void Block::OnZoneEnter(const platform::Contact& contact) {
    if (Gone()) return;
    SetUpOnce();
    if (contact.otherTag == "Boundary") OnBoundaryLoss();
    if (contact.otherTag == "Merge") OnLaserHit();
}

void Block::OnBoundaryLoss() {
    // The handle leaves the wave list before the block is destroyed. DestroyBlock only marks the
    // object for removal, so the parent can still be read below for the records.
    LeaveWaveList();
    DestroyBlock();
    PlayRecord& record = PlayRecord::OfThisRun();
    record.NoteBlockLost(Object().Parent().Id().Packed());
    if (Object().Parent()) {
        if (auto group = Object().Parent()->GetComponent<MoveDown>()) ++group->blocksLost;
    }
    if (blockType == BlockType::BossBlock) ++record.bossesLost;
    LevelBar& bar = *LevelBar::_instance;
    // Once progress is below zero a lost block costs nothing more.
    if (bar.destroyedBlocks < 0) return;
    // The check above looks at progress before this charge, so a single loss may take it below
    // zero. At progress 1 and a cost of 2 it falls to -1, and the next lost block is free and
    // shows no minus text.
    bar.destroyedBlocks -= BoundaryLossCost(bar.allBlocksToUpgrade);
    ShowMinusText();
}

void Block::ShowMinusText() {
    const ObjectRef& original = Manager().minusText;
    if (!original) return;
    float x = static_cast<float>(Random::Range(-250, 250));
    float y = static_cast<float>(Random::Range(140, 167));
    platform::Spawn(original, original->Parent(), {{x, y, 0}, {1, 1, 1}})->SetActive(true);
}

void Block::OnLaserHit() {
    DecimalValue damage = WholeInt32(Statistics::_instance->ballDamage);
    DecimalValue paid = DMin(hp, damage);
    for (int32_t i = 0; i < Economy().laserHitPaidTimes; ++i) Credit(Income::LaserHits, paid);
    hp = hp - damage;
    HitByBall(kHitPulse, BlockSource::Laser);
}

void Block::OnPress() {
    if (Gone() || Manager().isPaused) return;
    SetUpOnce();
    // Set before the damage on purpose: if this press destroys the block, OnDestroy clears the
    // flag again afterwards.
    SetBlockTapped(true);
    const DecimalValue tapDamage = Statistics::_instance->tapDamage;
    GameEvents::OfTheGame().Post(TapDamageDealt{WholeInt32(tapDamage)});
    // The pay is capped at a few taps' worth whether or not the booster
    // runs; the booster multiplies only the damage.
    DecimalValue paid = DMin(hp, tapDamage * Economy().tapPaidTimes);
    int32_t factor = Manager().tapBoostTime > 0 ? kTapBoostFactor : 1;
    // With a tap damage of 10, a press takes 50 hit points while the booster runs and 10
    // otherwise.
    hp = hp - tapDamage * factor;
    Credit(Income::Taps, paid);
    HitByBall(kHitPulse, BlockSource::Tap);
}

void Block::OnPointerLeave() { SetBlockTapped(false); }

// A block can vanish under the finger, so the flag is also cleared here rather than relying on the
// pointer leaving; otherwise the shooter could stay held.
void Block::OnDestroy() { SetBlockTapped(false); }

void Block::SetBlockTapped(bool tapped) {
    if (Player::_instance) Player::_instance->isBlockTapped = tapped;
}

// Callers must have paid for the hit and lowered hp already; this only reacts to the new value.
// The source goes out with the event, so listeners can tell a tap or a laser from a ball.
void Block::HitByBall(float scaleDif, BlockSource source) {
    SetUpOnce();
    SetFontSize();
    // Damage is not capped when it is subtracted, so hp may be well below zero here, not just at
    // it.
    if (hp <= 0) {
        LeaveWaveList();
        GameEvents::OfTheGame().Post(BlockDestroyed{source});
        if (blockType == BlockType::BossBlock) ++PlayRecord::OfThisRun().bossesBeaten;
        SoundManager::PlayCue(platform::Cue::BlockBroken);
        DestroyBlock();
    }
    ShowHp();
    if (coloring) TintFromPicture();
    RestartPulse(scaleDif);
}

void Block::DestroyBlock() {
    const std::vector<ObjectRef>& explosions = Manager().explosions;
    // With no explosions set up the burst is skipped, but the block is still removed.
    if (!explosions.empty()) {
        size_t j = static_cast<size_t>(Random::Range(0, Count(explosions.size())));
        const ObjectRef& original = explosions[j];
        ObjectRef burst = platform::Spawn(original, {}, {Object().WorldPosition(), original->LocalScale()});
        if (auto particles = burst->GetComponentInChildren<platform::ParticleEffect>()) {
            particles->startColor = sp->color;
        }
    }
    platform::Destroy(ObjectHandle());
}

void Block::HalfLifeBlock() {
    SetUpOnce();
    hp = WholeInt32(hp) / 2;
    SetFontSize();
    // Destroyed this way a block counts toward nothing.
    if (hp <= 0) {
        LeaveWaveList();
        DestroyBlock();
    }
    ShowHp();
    // TakeLooks gives a boss piece no faded picture, so bosses are left out of the recolouring.
    if (coloring && blockType != BlockType::BossBlock) {
        sr->pictureName = fadeColorSprite;
        sr->picture = nullptr;
        // The text fades in step with the hit points lost: at 20 of 80 left, t is 1 - 0.25 = 0.75,
        // three quarters of the way to fadeColor.
        hpText->color = Lerp(startColor, fadeColor, 1.f - hp.ToFloat() / maxHp.ToFloat());
        sp->color = {sr->color.r, sr->color.g, sr->color.b, kSecondPictureAlpha};
    }
    RestartPulse(kHitPulse);
}

void Block::ShowHp() { hpText->text = GetSuffix(hp); }

void Block::TintFromPicture() {
    hpText->color = sr->color;
    sp->color = {sr->color.r, sr->color.g, sr->color.b, kSecondPictureAlpha};
}

void Block::RestartPulse(float scaleDif) {
    // Stops either half of a running pulse, so two routines never write the scale at once. Since
    // both halves start from baseScale and not from the current scale, rapid hits don't make the
    // block drift in size.
    StopAllRoutines();
    StartRoutine(Scale(scaleDif));
}

platform::Routine Block::Scale(float scaleDif) {
    const Vec3 squeezed = baseScale - Vec3{scaleDif, scaleDif, 0};
    float t = 0;
    while (true) {
        // At 60 frames a second t grows by about 0.28 a frame, so it passes 1 on the fourth step
        // and a half lasts four frames.
        t += platform::Time::DeltaTime() * kPulseRate;
        Object().SetLocalScale(LerpXY(baseScale, squeezed, t));
        co_await platform::NextFrame{};
        if (t >= 1) break;
    }
    // The sign flips here, so with a base of 1 and a pulse of 0.05 the first half ends at 0.95 and
    // the second starts at 1.05 and settles back to 1.
    StartRoutine(ScaleBack(-scaleDif));
}

platform::Routine Block::ScaleBack(float scaleDif) {
    const Vec3 from = baseScale - Vec3{scaleDif, scaleDif, 0};
    float t = 0;
    while (true) {
        t += platform::Time::DeltaTime() * kPulseRate;
        Object().SetLocalScale(LerpXY(from, baseScale, t));
        co_await platform::NextFrame{};
        if (t >= 1) break;
    }
}

// Erasing a handle that is not in the list does nothing, so the call needs no check beforehand.
void Block::LeaveWaveList() { std::erase(Manager().blocks, ObjectHandle()); }

// A block already on its way out takes no more hits: a second ball in the
// same step would otherwise pay a negative amount and count it twice.
bool Block::Gone() const { return Object().PendingDestroy(); }

GameManager& Block::Manager() {
    if (!gm) gm = GameManager::_instance;
    return *gm;
}

}  // namespace volley

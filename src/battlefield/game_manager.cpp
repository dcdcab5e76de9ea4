/*
 * Keeps waves coming and looks after the scene around them. Each frame OnFrame lowers the boost
 * timers, lets StartNewWave decide whether a wave is due, refreshes the danger signal and has the
 * piece stock clone a little. A due wave first gets its averageHp, then goes to Spawn or BossWave,
 * which list its blocks in `blocks` and leave its group in prevWaveCenter; the next decision reads
 * those two. While firstLaunch is set, both waves and stocking wait for CloseTutorial.
 */
#include "battlefield/game_manager.h"

#include "shooter/player.h"
#include "shooter/shooter_sprite_controller.h"

#include <algorithm>

#include "battlefield/block.h"
#include "battlefield/move_down.h"
#include "battlefield/wave_formulas.h"
#include "battlefield/whole_number.h"
#include "economy/level_bar.h"
#include "economy/statistics.h"
#include "engine/game_api.h"
#include "engine/random.h"
#include "engine/render/sprite_renderer.h"
#include "foundations/saved_keys.h"
#include "foundations/saved_values.h"
#include "platform/link_opener.h"
#include "platform/settings_store.h"
#include "rewards/field_boosts.h"
#include "shooter/laser.h"

namespace volley {
namespace {

using platform::ObjectRef;
using platform::Random;
using platform::Vec2;
using platform::Vec3;

constexpr int kTargetFrameRate = 300;
constexpr float kBgGray = 0.3137255f;  // 80/255: only the opacity fades
constexpr float kBlockScale = 0.55f;
constexpr float kLaserScale = 0.2f;
// Goes with the draw in Spawn, which stops at 52 pieces at the latest; raise the two together, and
// keep them within the 56 cells of the grid.
constexpr size_t kMostPiecesInAWave = 52;
constexpr size_t kRarePiecesStocked = 16;
constexpr size_t kLasersStocked = 6;
constexpr size_t kPiecesStockedPerFrame = 2;

int32_t Count(size_t size) { return static_cast<int32_t>(size); }

// A random index in [from, size); `from` when the range is empty.
size_t RandomIndex(size_t from, size_t size) {
    return static_cast<size_t>(Random::Range(Count(from), Count(size)));
}

// The picture a renderer shows now, by name (set directly or named).
std::string_view ShownPictureName(const platform::SpriteRenderer& renderer) {
    // A picture set directly wins over the name, so whoever sets a name must clear the picture
    // first, as ShowPicture does.
    return renderer.picture != nullptr ? std::string_view(renderer.picture->Name()) : renderer.pictureName.View();
}

void ShowPicture(platform::SpriteRenderer& renderer, const std::string& name) {
    renderer.picture = nullptr;
    renderer.pictureName = name;
}

// The boost shop's steps on the field, read through the live manager.
const field_boosts::Steps kBoostSteps{
    .live = [] { return static_cast<bool>(GameManager::_instance); },
    .startPentaEarnings = [](float seconds) { GameManager::_instance->boostTime = seconds; },
    .startTapBoost = [](float seconds) { GameManager::_instance->tapBoostTime = seconds; },
    .destroyAllBlocks = [] { GameManager::_instance->DestroyAllBlocks(); },
    .halfLifeAllBlocks = [] { GameManager::_instance->HalfLifeAllBlocks(); },
};

}  // namespace

// The steps look up _instance when they run, so the table holds no pointer to this manager.
void GameManager::OnCreate() { field_boosts::Install(kBoostSteps); }

void GameManager::OnStart() {
    platform::Time::SetTargetFrameRate(kTargetFrameRate);
    ShowRandomBg();
    blocks.clear();
    firstLaunch = true;
    platform::SettingsStore& settings = platform::Settings();
    // Only the presence of the key counts, not its value. It is written at the first start, so the
    // tutorial opens by itself once.
    if (settings.HasKey(SavedKeys::FIRST_LAUNCH)) {
        firstLaunch = false;
    } else {
        settings.SetInt(SavedKeys::FIRST_LAUNCH, 1);
        StartRoutine(FirstLaunch());
    }
    ShowOrHideRateUsButton();
    StockPieces();
}

// Enough ready pieces for the largest wave: most are common ones, about one
// in six rare, one in twenty-five a laser; and one copy of every boss map.
void GameManager::StockPieces() {
    // Only sets how many to keep. The clones are made by Refill in later frames, so a wave that
    // starts in the very first frame finds nothing ready and Take clones its pieces on the spot.
    for (size_t i = 0; i < blocksToSpawn.size(); ++i) {
        if (blocksToSpawn[i]) stock_.Stock(blocksToSpawn[i]->ObjectHandle(), i == 0 ? kMostPiecesInAWave : kRarePiecesStocked);
    }
    stock_.Stock(laser, kLasersStocked);
    // A boss wave takes one of the maps whole.
    for (const ObjectRef& map : blockMaps) stock_.StockInParts(map);
}

void GameManager::OnFrame() {
    // Both timers keep falling below zero: "active" only ever means > 0.
    boostTime -= platform::Time::DeltaTime();
    tapBoostTime -= platform::Time::DeltaTime();
    StartNewWave();
    CheckForShooterSpriteChange();
    // A few clones a frame while waves come, so no frame clones a whole wave.
    if (!firstLaunch) stock_.Refill(kPiecesStockedPerFrame);
}

void GameManager::StartNewWave() {
    if (firstLaunch) return;
    if (!blocks.empty()) {
        // With blocks still listed, a wave waits until the latest group has sunk below -5, which
        // is 13 units under its entry at 8. If that group is gone there is no height to go by, and
        // the wave waits for the list to empty.
        if (!prevWaveCenter || prevWaveCenter->WorldPosition().y >= kNextWaveHeight) return;
    }
    // Set before either kind of wave is built, since PlacePiece and BossWave both draw their hit
    // points from it.
    averageHp = AverageHp(LevelBar::_instance->level, WholeInt32(Statistics::_instance->ballDamage));
    int32_t wave = waveNum;
    waveNum = wave + 1;
    if (IsBossWave(wave)) {
        BossWave();
    } else {
        Spawn();
    }
}

void GameManager::Spawn() {
    // An ordinary wave has no boss, so the bar that BossWave switched on goes off here.
    if (bossProgress) bossProgress->SetActive(false);
    ObjectRef group = platform::CreateObject("Wave");
    group->SetWorldPosition(kWaveEntry);
    platform::Ref<MoveDown> descent = group->AddComponent<MoveDown>();
    prevWaveCenter = group;

    std::vector<Vec2> occupied;
    int32_t placed = 0;
    int32_t lasers = 0;
    int32_t wanted = Random::Range(39, 53);
    // A fresh count after each piece: at least 39 pieces, at most 52.
    while (placed < wanted) {
        if (!PlacePiece(placed, group, occupied)) ++lasers;
        ++placed;
        // Drawing again makes large waves rare. With 39 placed only a draw of 39 ends the loop,
        // one of 14 possible values; with 45 placed seven of them do; with 52 placed every draw
        // does.
        wanted = Random::Range(39, 53);
    }
    // MoveDown subtracts this from the group's child count to see whether blocks are left, so
    // lasers alone do not keep a wave going.
    descent->SetLaserCount(lasers);
}

bool GameManager::PlacePiece(int32_t index, ObjectRef group, std::vector<Vec2>& occupied) {
    // The draws go in a fixed order: hit points, kind, rare template, laser axis, cell.
    float extra = static_cast<float>(index) * 0.5f * 0.2f;
    float tough = static_cast<float>(averageHp);
    // Later pieces are slightly tougher, by 0.1 for each place in the order. With averageHp 100,
    // piece 10 draws between 61 and 81, and the fraction is dropped when the block gets it.
    float hp = Random::Range(extra + tough * 0.6f, extra + tough * 0.8f);
    int32_t roll = Random::Range(0, 100);
    const ObjectRef original = PickTemplate(roll);
    const bool laserRoll = roll <= 3;
    // The axis is drawn only for a laser, so other pieces use one draw fewer. Values 0 to 24 of 0
    // to 99 make it vertical, one laser in four.
    const bool vertical = laserRoll && Random::Range(0, 100) <= 24;
    const float scale = laserRoll ? kLaserScale : kBlockScale;

    ObjectRef piece = stock_.Take(original, group, {GetBlockPosition(occupied), {scale, scale, scale}});
    if (auto beam = piece->GetComponent<Laser>(); beam && vertical) beam->isVertical = true;
    if (auto block = piece->GetComponent<Block>()) block->hp = DecimalValue(static_cast<int64_t>(hp));
    // The component decides, not the roll: a piece with a Laser stays off the wave list and is
    // counted by Spawn instead.
    if (piece->GetComponent<Laser>()) return false;
    blocks.push_back(piece);
    return true;
}

ObjectRef GameManager::PickTemplate(int32_t roll) const {
    // Of the rolls 0 to 99, the 79 from 21 up take the common template, the 17 from 4 to 20 take
    // one of the others, and the 4 below that take the laser.
    if (roll >= 21) return blocksToSpawn.at(0)->ObjectHandle();
    if (roll >= 4) return blocksToSpawn.at(RandomIndex(1, blocksToSpawn.size()))->ObjectHandle();
    return laser;
}

Vec3 GameManager::GetBlockPosition(std::vector<Vec2>& occupied) {
    Vec2 cell;
    // Draws until a cell is free. This ends because a wave has at most 52 pieces for 8 × 7 = 56
    // cells and starts with an empty list.
    do {
        cell = {static_cast<float>(Random::Range(-3, 5)), static_cast<float>(Random::Range(-3, 4))};
    } while (std::find(occupied.begin(), occupied.end(), cell) != occupied.end());
    occupied.push_back(cell);
    // Cells are 0.67 apart, with columns shifted 0.3 to the left: x runs from -2.31 to 2.38 and y
    // from -2.01 to 2.01 around the group.
    return {cell.x * 0.67f - 0.3f, cell.y * 0.67f, 0};
}

void GameManager::DestroyAllBlocks() {
    for (const ObjectRef& entry : blocks) {
        if (!entry) continue;
        if (auto block = entry->GetComponent<Block>()) block->DestroyBlock();
    }
    // An empty list makes the next StartNewWave bring a wave without asking how far the last one
    // sank.
    blocks.clear();
}

void GameManager::HalfLifeAllBlocks() {
    // A block that half-life destroys takes itself off the list meanwhile.
    const std::vector<ObjectRef> listed = blocks;
    for (const ObjectRef& entry : listed) {
        if (!entry) continue;
        if (auto block = entry->GetComponent<Block>()) block->HalfLifeBlock();
    }
}

void GameManager::Pause(bool pause) {
    // MoveDown reads this flag in its physics step and its frame, and holds the wave groups while
    // it is set.
    isPaused = pause;
    // Playing on does not touch the clock: a panel may still hold it.
    if (pause && Player::_instance) Player::_instance->BallsReturn();
}

void GameManager::CheckForShooterSpriteChange() {
    // The height is tested before the component lookup, so blocks above the danger height cost no
    // search.
    dangerSignal = std::any_of(blocks.begin(), blocks.end(), [](const ObjectRef& entry) {
        return entry && entry->WorldPosition().y < kDangerHeight && entry->GetComponent<Block>();
    });
    if (!ShooterSpriteController::THIS) return;
    ShooterSpriteController::THIS->ShooterSpriteChanger(dangerSignal ? 1 : 0);
    if (dangerSignal) {
        ShooterSpriteController::THIS->BoostPointerShow();
    } else {
        ShooterSpriteController::THIS->BoostPointerHide();
    }
}

platform::Routine GameManager::FirstLaunch() {
    if (tutorialMsg) tutorialMsg->SetActive(true);
    // isTutorialPassed only ends this routine. What holds the waves back is firstLaunch, and
    // CloseTutorial changes both.
    co_await platform::WaitUntil{[this] { return isTutorialPassed; }};
}

void GameManager::OpenTutorial() {
    // Leaves firstLaunch alone, so opening the tutorial again later does not stop the waves.
    if (tutorialMsg) tutorialMsg->SetActive(true);
}

void GameManager::CloseTutorial() {
    firstLaunch = false;
    if (tutorialMsg) tutorialMsg->SetActive(false);
    isTutorialPassed = true;
}

void GameManager::ShowOrHideRateUsButton() {
    bool rated = LoadSavedInt(platform::Settings(), SavedKeys::IS_GAME_RATED, 0, saved_ranges::kSwitch) == 1;
    if (rateUsBtn) rateUsBtn->SetActive(!rated);
}

void GameManager::RateGame() {
    platform::OpenLink(androidRateUsLink);
    // Saved once the link has been opened; whether the player really left a rating is not known
    // here. The button changes only when ShowOrHideRateUsButton next runs.
    platform::Settings().SetInt(SavedKeys::IS_GAME_RATED, 1);
}

void GameManager::GoToMenuScene() { platform::Scenes::LoadNow("Menu"); }

void GameManager::ChangeBg() { StartRoutine(FadeBg()); }

void GameManager::ShowRandomBg() {
    if (!bg || bgs.empty()) return;
    if (auto renderer = bg->GetComponent<platform::SpriteRenderer>()) {
        ShowPicture(*renderer, bgs[RandomIndex(0, bgs.size())]);
    }
}

void GameManager::SetBgOpacity(float alpha) {
    if (auto renderer = bg->GetComponent<platform::SpriteRenderer>()) renderer->color = {kBgGray, kBgGray, kBgGray, alpha};
}

void GameManager::ShowOtherBg(platform::SpriteRenderer& renderer, const std::string& before) {
    // Never end on the picture the fade started from, and never spin when
    // the scene gives no other picture.
    bool otherExists = std::any_of(bgs.begin(), bgs.end(), [&](const std::string& name) { return name != before; });
    // With no other picture the fade still runs, and the same background comes back.
    if (!otherExists) return;
    do {
        ShowPicture(renderer, bgs[RandomIndex(0, bgs.size())]);
    } while (ShownPictureName(renderer) == before);
}

// Fades out for about a second, changes the picture and fades in for about another. The change
// waits until the opacity has reached zero, so the switch itself is not seen.
platform::Routine GameManager::FadeBg() {
    auto renderer = bg->GetComponent<platform::SpriteRenderer>();
    float t = 1;
    // A copy rather than a view, because ShowOtherBg rewrites the renderer's name while it still
    // compares against this one.
    const std::string before(ShownPictureName(*renderer));
    while (t > 0) {
        t -= platform::Time::DeltaTime();
        SetBgOpacity(t);
        co_await platform::NextFrame{};
    }
    ShowOtherBg(*renderer, before);
    while (t < 1) {
        t += platform::Time::DeltaTime();
        SetBgOpacity(t);
        co_await platform::NextFrame{};
    }
}

}  // namespace volley

/*
 * Turns destroyed blocks into player levels and lost progress into game overs. Block events raise
 * destroyedBlocks on the live bar, and OnFrame() compares that count with the target once a frame,
 * so both outcomes are decided there and not where the count changes. Either one takes a named
 * hold on the clock, which SetTimeScaleBack() releases. Statistics receives the bonus and the new
 * block speed, and also saves the count between level-ups.
 */
#include "economy/level_bar.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "economy/level_progress.h"
#include "economy/play_record.h"
#include "economy/statistics.h"
#include "engine/game_api.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "foundations/clock_holders.h"
#include "foundations/game_events.h"
#include "foundations/number_format.h"
#include "foundations/saved_keys.h"
#include "foundations/saved_values.h"
#include "platform/settings_store.h"
#include "widgets/scene_widgets.h"
#include "widgets/sound_manager.h"

namespace volley {
namespace {

constexpr int32_t kProgressAfterGameOver = 5;

// Every destroyed block fills the live bar by one, whatever broke it.
void CountDestroyedBlock(const GameEvent& event) {
    if (std::holds_alternative<BlockDestroyed>(event) && LevelBar::_instance) LevelBar::_instance->destroyedBlocks += 1;
}

}  // namespace

void LevelBar::OnCreate() {
    // One listener for the run: it fills whichever bar is live.
    [[maybe_unused]] static const GameEvents::ListenerId listening = GameEvents::OfTheGame().Listen(&CountDestroyedBlock);
}

void LevelBar::OnStart() {
    if (fillImage) fillImage->fillAmount = 0;
    SetShown(upgradeButton, false);
    level = StoredLevel();
    SetLabel(lv1, LevelCaption(level));
    destroyedBlocks = LoadSavedInt(platform::Settings(), SavedKeys::DESTROYED_BLOCKS, 0, saved_ranges::kCount);
    allBlocksToUpgrade = BlocksToUpgrade(level);
}

void LevelBar::OnFrame() {
    // The bar holds its fill within 0..1, so an overfull bar reads as full.
    float fill = std::clamp(static_cast<float>(destroyedBlocks) / static_cast<float>(allBlocksToUpgrade), 0.f, 1.f);
    if (fillImage) fillImage->fillAmount = fill;
    if (fill >= 1 && !IsShown(upgradeButton)) {
        // The level must rise before OnUpgrade(), which pays, saves and sizes the next bar from
        // it. The label above the bonus uses the same new level, so it matches the payment.
        ++level;
        SetLabel(upgradeBonus, GetSuffix(LevelUpBonus(level)));
        OnUpgrade();
        platform::Time::Hold(holders::kLevelUp);
    }
    if (destroyedBlocks < 0) {
        // OnGameOver() replaces this zero with kProgressAfterGameOver, so play resumes with 5
        // blocks in hand and the next frame does not end the game again.
        destroyedBlocks = 0;
        platform::Time::Hold(holders::kGameOver);
        OnGameOver();
    }
    ShowProgress();
}

// "37 / 110", formatted on the stack: the bar shows it every frame.
void LevelBar::ShowProgress() {
    char text[32];
    // An int32 takes at most 11 characters, sign included, so two numbers and the separator need
    // 25 of the 32 bytes and neither conversion can run out of room.
    char* end = std::to_chars(text, text + 12, destroyedBlocks).ptr;
    end = std::copy_n(" / ", 3, end);
    end = std::to_chars(end, text + sizeof text, allBlocksToUpgrade).ptr;
    SetLabel(progress, std::string_view(text, static_cast<size_t>(end - text)));
}

void LevelBar::OnUpgrade() {
    SoundManager::PlayCue(platform::Cue::LevelUp);
    SetShown(upgradeEffect, true);
    SetShown(upgradePanel, true);
    SetShown(upgradeButton, false);
    if (Statistics::_instance) {
        const DecimalValue bonus = LevelUpBonus(level);
        Statistics::_instance->AddMoney(bonus);
        // AddMoney() has already booked the bonus under AdvertsAndQuests; this moves it to
        // LevelUp, so the two calls belong together.
        PlayRecord::OfThisRun().NoteIncome(Income::LevelUp, bonus.ToDouble());
    }
    if (fillImage) fillImage->fillAmount = 0;
    // Blocks beyond the target are dropped, not carried into the next level.
    destroyedBlocks = 0;
    SetLabel(lv1, LevelCaption(level));
    platform::Settings().SetInt(SavedKeys::DESTROYED_BLOCKS, 0);
    // Must be stored before SetLevelUpBlockSpeed(), which reads the level back from the settings
    // and would otherwise keep the old speed.
    platform::Settings().SetInt(SavedKeys::CURRENT_LEVEL, level);
    if (Statistics::_instance) Statistics::_instance->SetLevelUpBlockSpeed();
    allBlocksToUpgrade = BlocksToUpgrade(level);
    GameEvents::OfTheGame().Post(LevelUp{level});
}

void LevelBar::OnGameOver() {
    PlayRecord::OfThisRun().NoteGameOver();
    destroyedBlocks = kProgressAfterGameOver;
    SetShown(gameOverPanel, true);
    SetShown(gameOverEffect, true);
}

void LevelBar::SetTimeScaleBack(std::string_view holder) { platform::Time::Release(holder); }

}  // namespace volley

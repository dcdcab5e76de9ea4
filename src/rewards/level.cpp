/*
 * Carries one quest entry from its saved state to its paid reward. Setup reads the store, then
 * OnFrame re-reads the player's level, opens the lock and recomputes the fill. The collect methods
 * go by that fill, through CanCollect, so a reward can be taken only after a frame has found the
 * goal reached. Progress stays in memory until SaveProgression, while the collected mark goes to
 * the store at once.
 */
#include "rewards/level.h"

#include <algorithm>
#include <string>

#include "economy/statistics.h"
#include "economy/upgrade_tracks.h"
#include "engine/game_object.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "foundations/number_format.h"
#include "foundations/saved_keys.h"
#include "foundations/saved_values.h"
#include "platform/settings_store.h"
#include "rewards/boost_shop_controller.h"
#include "rewards/shop_money.h"
#include "widgets/scene_widgets.h"
#include "widgets/sound_manager.h"

namespace volley {
namespace {

platform::SettingsStore& Store() { return platform::Settings(); }

int32_t StoredPlayerLevel() { return LoadSavedInt(Store(), SavedKeys::CURRENT_LEVEL, 1, saved_ranges::kPlayerLevel); }

}  // namespace

void Level::Setup() {
    level = StoredPlayerLevel();
    SetShown(completedIndicator, false);
    progressionKey_ = SavedKeys::QuestProgression(id);
    progression = LoadSavedInt(Store(), progressionKey_, 0, saved_ranges::kCount);
    if (LoadSavedInt(Store(), SavedKeys::QuestCollected(id), 0, saved_ranges::kSwitch) == 1) {
        SetCompletedStatus();
        progression = kCollectedProgression;
    }
    SetShown(locked, true);
    if (level >= levelToUnlock) {
        isUnlocked = true;
        SetShown(locked, false);
    }
    setUp_ = true;
}

void Level::OnFrame() {
    level = StoredPlayerLevel();
    if (!isUnlocked) {
        // A locked entry is held at 0, so a value loaded while locked is dropped. The frame that
        // unlocks it returns too; the bar first moves on the next one.
        progression = 0;
        if (level >= levelToUnlock) {
            isUnlocked = true;
            SetShown(locked, false);
        }
        return;
    }
    // These two types mirror an upgrade level, so this overwrites whatever was loaded or counted.
    if (type == Type::tapLevel || type == Type::fireRateLevel) progression = UpgradeLevel();
    ShowFill();
    if (fill_ < 1.f) {
        SetShown(showButton, false);
    } else if (!rewardCollected) {
        SetShown(showButton, true);
    }
}

void Level::OnDestroy() {
    // Before Setup the key is not made and the saved progress is not loaded, so there is nothing
    // valid to write.
    if (setUp_) SaveProgression();
}

void Level::SaveProgression() const { Store().SetInt(progressionKey_, progression); }

// The upgrade level a tapLevel or fireRateLevel entry shows: the game's live
// one, or the saved one where the game is not running (the menu).
int32_t Level::UpgradeLevel() const {
    const bool tap = type == Type::tapLevel;
    if (Statistics::_instance) return tap ? Statistics::_instance->tapDamageLevel : Statistics::_instance->fireRateLevel;
    return LoadTrackLevel(Store(), tap ? TrackId::TapDamage : TrackId::FireRate);
}

void Level::ShowFill() {
    // With a goal of 100, progress 37 fills 0.37 and progress 250 is clamped to 1, with the text
    // capped at the goal as well.
    fill_ = platform::ClampFill(static_cast<float>(progression) / static_cast<float>(allProgression));
    if (fillBar) fillBar->fillAmount = fill_;
    if (progressText) {
        int32_t shown = rewardCollected ? allProgression : std::min(progression, allProgression);
        SetLabel(progressText, GetSuffix(shown) + " / " + GetSuffix(allProgression));
    }
}

bool Level::IsReadyToCollect() const {
    // Works from progression, not fill_, so an entry can count as ready before its own next frame
    // redraws the bar.
    return static_cast<float>(progression) / static_cast<float>(allProgression) >= 1.f && !rewardCollected;
}

void Level::AddProgress(int32_t n) {
    // Held at the top a saved count may read back as, which every goal lies under.
    constexpr int32_t kMax = saved_ranges::kCount.max;
    // Compares with kMax - n because the plain sum could overflow. If kMax were 1000, progress 990
    // plus 20 would give 1000, since 990 is above 980. A negative n skips the test.
    progression = n > 0 && progression > kMax - n ? kMax : progression + n;
}

void Level::SetCompletedStatus() {
    rewardCollected = true;
    SetShown(completedIndicator, true);
    SetShown(showButton, false);
    Store().SetInt(SavedKeys::QuestCollected(id), 1);
}

void Level::CollectMoney(int32_t amount) {
    // SetCompletedStatus below makes this test fail from then on, so a second press pays nothing.
    if (!CanCollect()) return;
    shop_money::Add(amount);
    SetCompletedStatus();
}

void Level::CollectPentaEarnings(int32_t count) {
    if (!CanCollect()) return;
    const int32_t owned = LoadSavedInt(Store(), SavedKeys::PENTA_EARNINGS_COUNT, 0, saved_ranges::kCount);
    // Held at the top a count may read back as, so no boost is lost at the next start.
    Store().SetInt(SavedKeys::PENTA_EARNINGS_COUNT, std::min(owned, saved_ranges::kCount.max - count) + count);
    // The boost counts and their badge show the new boosts at once.
    if (BoostShopController::THIS) BoostShopController::THIS->LoadPrefs();
    SetCompletedStatus();
}

void Level::UnlockProfileIcon(int32_t /*newMax*/) {
    if (!CanCollect()) return;
    SetCompletedStatus();
}

void Level::CollectReward() {
    SoundManager::PlayCue(platform::Cue::RewardPaid);
    switch (rewardKind) {
        case RewardKind::money: CollectMoney(rewardValue); break;
        case RewardKind::pentaEarnings: CollectPentaEarnings(rewardValue); break;
        case RewardKind::profileIcon: UnlockProfileIcon(rewardValue); break;
    }
}

}  // namespace volley

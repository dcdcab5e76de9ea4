#pragma once

#include <cstdint>
#include <string>

#include "engine/component.h"

namespace volley::platform {
class UiImage;
class UiText;
}

namespace volley {

// One quest entry of the quests panel: a goal of one type, unlocked from a
// player level, with a reward the player collects once the goal is reached.
// Counting sites of the game add to `progression` through the quest list
// (see quest_list.h); the entry itself keeps its bar, lock and buttons right.
class Level : public platform::Behaviour<Level> {
public:
    // What counts toward the quest.
    enum class Type : int32_t {
        destroyBlock = 0,
        completeLevel = 1,
        tapDamage = 2,
        useBoosters = 3,
        laserDestroy = 4,
        destroyBoss = 5,
        tapLevel = 6,
        perfectWave = 7,
        fireRateLevel = 8,
    };
    // What the collect button grants.
    enum class RewardKind : int32_t { money, pentaEarnings, profileIcon };

    // Stored for a collected entry, so it never reads as in progress again.
    static constexpr int32_t kCollectedProgression = 1000000;

    int32_t level = 1;  // the player's level
    platform::Ref<platform::UiImage> fillBar;
    platform::ObjectRef locked;  // lock overlay
    bool isUnlocked = false;
    int32_t id = 0;             // part of the quest's saved keys
    int32_t levelToUnlock = 0;  // player level from which the quest is open
    int32_t progression = 0;
    int32_t allProgression = 0;  // the goal
    Type type = Type::destroyBlock;
    platform::ObjectRef completedIndicator;
    bool rewardCollected = false;
    platform::ObjectRef showButton;  // the collect button's object

    platform::Ref<platform::UiText> progressText;  // "37 / 100" beside the bar
    void MapHandles(const platform::CloneMap& map) override {
        map(fillBar, locked, completedIndicator, showButton, progressText);
    }
    RewardKind rewardKind = RewardKind::money;
    int32_t rewardValue = 0;

    void OnFrame() override;
    // Leaving the scene keeps what was counted since the last timed save.
    void OnDestroy() override;

    // Loads the saved state; until then counted progress is provisional.
    void Setup();
    bool IsSetUp() const { return setUp_; }
    void SaveProgression() const;

    void SetCompletedStatus();
    void CollectMoney(int32_t amount);
    void CollectPentaEarnings(int32_t count);
    void UnlockProfileIcon(int32_t newMax);
    // The collect button: the operation of this entry's reward kind.
    void CollectReward();

    // Progress toward the goal as the bar shows it: 0 to 1.
    float FillAmount() const { return fill_; }
    // Goal reached and reward not yet taken: what the badge counts.
    bool IsReadyToCollect() const;
    // Whether counting adds to this entry: only an open, uncollected one counts.
    bool Counts() const { return isUnlocked && !rewardCollected; }
    // Adds n, held at the largest count the store reads back (far above any goal).
    void AddProgress(int32_t n);

private:
    bool CanCollect() const { return fill_ >= 1.f && !rewardCollected; }
    int32_t UpgradeLevel() const;
    void ShowFill();

    float fill_ = 0;
    bool setUp_ = false;
    std::string progressionKey_;  // made at set-up: saving every few seconds builds no text
};

}  // namespace volley

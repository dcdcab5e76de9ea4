#pragma once

#include <cstdint>
#include <string>

#include "economy/upgrade_track_fields.h"
#include "economy/upgrade_tracks.h"
#include "engine/component.h"
#include "engine/part.h"
#include "foundations/decimal_value.h"

namespace volley::platform {
class UiText;
class UiSlider;
}  // namespace volley::platform

namespace volley {

// The game scene's money total and its six upgrade tracks: the values the
// rest of the game plays with, the price of each next level and the labels
// of the upgrade panel. Every money change of the game scene goes through
// AddMoney.
class Statistics : public platform::Behaviour<Statistics>, public UpgradeTrackFields {
public:
    static inline platform::Part<Statistics> _instance{"Statistics"};

    DecimalValue money;
    platform::Ref<platform::UiText> moneyText;
    platform::Ref<platform::UiText> moneySuffixText;
    std::string moneyString;

    // The tracks' base prices and top levels, and the block-speed constants,
    // live once in upgrade_tracks.h and level_progress.h: the upgrade screen
    // of the menu shares them.
    DecimalValue OfflineIncomeAmount;  // the last offline income paid
    platform::ObjectRef upgradeHolder;  // buttons are recoloured only while it is shown

    // maxBallNum, damageLevel, priceFireRate and the other fields of the six
    // tracks come from UpgradeTrackFields, shared with the menu's upgrade screen.

    platform::Ref<platform::UiText> offlineIncomeText;
    void MapHandles(const platform::CloneMap& map) override {
        UpgradeTrackFields::MapHandles(map);
        map(moneyText, moneySuffixText, upgradeHolder, offlineIncomeText);
    }
    float blockSpeed = 0.15f;  // descent speed of the wave groups

    void OnCreate() override;
    void OnStart() override;

    // Adds m (negative to spend) to the total, refreshes the money labels and
    // saves the total at once. No floor: spending paths check first.
    void AddMoney(const DecimalValue& m);

    // Buy the next level of a track; refused silently without the money or
    // at the max level. Bound to the six buy buttons.
    void UpgradeMaxBallNum();
    void UpgradeBallDamage();
    void UpgradeTapDamage();
    void UpgradeBallSpeed();
    void UpgradeOfflineIncome();
    void UpgradeFireRate();
    void Upgrade(TrackId track);

    // Recompute a track's value, price and labels from its level.
    void SetMaxBallNum();
    void SetBallDamage();
    void SetTapDamage();
    void SetBallSpeed();
    void SetOfflineIncome();
    void SetFireRate();

    void LoadPrefs();
    // Orange where a buy would go through (or the track is maxed), gray elsewhere.
    void UpgradeButtonDisableCheck();
    // Called by the level bar right after it stores a new level.
    void SetLevelUpBlockSpeed();
    // Serves a tuning slider: blends the block speed from its level value up by 1.
    void SetBlockSpeed(const platform::UiSlider& s);
    void TapDamageBoost();
    // What the delayed save writes, written now (the app is going away).
    void SaveProgress();

    // The text of the last offline income offered ("" before any).
    std::string OfflineIncomeOffered() const;

private:
    platform::Routine DelayedSave();
    platform::Routine CheckOfflineIncome();
    void PayOfflineIncome(int64_t minutes);
    platform::Routine RecolourButtonsWhileShown();

    void SetTrack(TrackId track);

    std::string offlineIncomeOffered_;
    bool prefsLoaded_ = false;
};

}  // namespace volley

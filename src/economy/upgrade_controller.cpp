/*
 * Buys levels on the six upgrade tracks with the player's money. A buy reloads money and levels
 * from the settings store, prices the next level, takes the price through AddMoney, then raises,
 * shows and saves the level. The track table picks the fields, so the named Upgrade and Set
 * methods only pass a TrackId on. Button colours come from the price fields, which SetTrack fills,
 * so the final colouring has to follow it.
 */
#include "economy/upgrade_controller.h"

#include "economy/money_labels.h"
#include "economy/upgrade_track_view.h"
#include "foundations/saved_keys.h"
#include "foundations/saved_values.h"
#include "platform/settings_store.h"

namespace volley {

void UpgradeController::OnEnable() {
    LoadPrefs();
    PrintMoneyTexts();
    SetMaxBallNum();
    SetBallDamage();
    SetBallSpeed();
    SetOfflineIncome();
    SetTapDamage();
    SetFireRate();
    // LoadPrefs already coloured the buttons, but from the price fields as they stood before the
    // Set calls, so they are coloured again.
    UpgradeButtonDisableCheck();
}

void UpgradeController::UpgradeMaxBallNum() { Upgrade(TrackId::BallCount); }
void UpgradeController::UpgradeBallDamage() { Upgrade(TrackId::BallDamage); }
void UpgradeController::UpgradeTapDamage() { Upgrade(TrackId::TapDamage); }
void UpgradeController::UpgradeBallSpeed() { Upgrade(TrackId::BallSpeed); }
void UpgradeController::UpgradeOfflineIncome() { Upgrade(TrackId::OfflineIncome); }
void UpgradeController::UpgradeFireRate() { Upgrade(TrackId::FireRate); }

void UpgradeController::SetMaxBallNum() { SetTrack(TrackId::BallCount); }
void UpgradeController::SetBallDamage() { SetTrack(TrackId::BallDamage); }
void UpgradeController::SetTapDamage() { SetTrack(TrackId::TapDamage); }
void UpgradeController::SetBallSpeed() { SetTrack(TrackId::BallSpeed); }
void UpgradeController::SetOfflineIncome() { SetTrack(TrackId::OfflineIncome); }
void UpgradeController::SetFireRate() { SetTrack(TrackId::FireRate); }

void UpgradeController::LoadPrefs() {
    platform::SettingsStore& store = platform::Settings();
    money = LoadMoney(store);
    for (const TrackRules& track : kTracks) this->*track.level = LoadTrackLevel(store, track.id);
    UpgradeButtonDisableCheck();
}

void UpgradeController::PrintMoneyTexts() { volley::PrintMoneyTexts(money, moneyText, moneySuffixText, moneyString); }

void UpgradeController::AddMoney(const DecimalValue& m) {
    LoadPrefs();
    money = SumWithinRange(money, m);
    platform::Settings().SetString(SavedKeys::MONEY, money.ToString());
    PrintMoneyTexts();
    UpgradeButtonDisableCheck();
}

void UpgradeController::UpgradeButtonDisableCheck() {
    for (TrackId track : kAllTracks) ColourBuyButton(track, *this, money);
}

void UpgradeController::Upgrade(TrackId track) {
    LoadPrefs();
    const TrackRules& rules = RulesOf(track);
    int32_t& level = this->*rules.level;
    // The level may have moved since the labels were last set: price it anew.
    const DecimalValue price = this->*rules.price = NextLevelPrice(track, level);
    if (money < price || AtMaxLevel(track, level) || level >= SavedTopLevel(track)) return;
    AddMoney(-price);
    // AddMoney reloads every level from the store, so a level raised before that call would be
    // lost through this reference.
    ++level;
    SetTrack(track);
    platform::Settings().SetInt(rules.savedKey, level);
    // SetTrack has just stored a new price. With 250 money and prices of 100 then 200, 150 is
    // left: enough for the old price, not for the new one.
    UpgradeButtonDisableCheck();
}

void UpgradeController::SetTrack(TrackId track) {
    ShowTrack(track, *this);
    SetTrackValue(*this, track);
}

}  // namespace volley

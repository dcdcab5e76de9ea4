/*
 * Buys levels of the six upgrade tracks against the money total kept in the settings store. The
 * per-track methods only pass their track to Upgrade or SetTrack, which reach the right fields
 * through a view of references. A purchase reloads the store, checks the price, writes the money
 * and then the level.
 */
#include "economy/upgrade_controller.h"

#include "economy/money_labels.h"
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
    // Colouring compares money with the price fields, which the calls above have just recomputed;
    // the colouring inside LoadPrefs still used the earlier prices.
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
    for (TrackId track : kAllTracks) TrackViewOf(*this, track).level = LoadTrackLevel(store, track);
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
    for (TrackId track : kAllTracks) ColourBuyButton(track, TrackViewOf(*this, track), money);
}

void UpgradeController::Upgrade(TrackId track) {
    LoadPrefs();
    TrackView view = TrackViewOf(*this, track);
    // The level may have moved since the labels were last set: price it anew.
    view.price = NextLevelPrice(track, view.level);
    // Money equal to the price is enough to buy. The last test stops ball damage, which has no max
    // level.
    if (money < view.price || AtMaxLevel(track, view.level) || view.level >= SavedTopLevel(track)) return;
    // AddMoney reloads the levels from the store through the same fields the view refers to.
    // Raising the level before this call would therefore be undone, since the new level is saved
    // only further down.
    AddMoney(-view.price);
    ++view.level;
    SetTrack(track);
    platform::Settings().SetInt(RulesOf(track).savedKey, view.level);
    UpgradeButtonDisableCheck();
}

void UpgradeController::SetTrack(TrackId track) {
    ShowTrack(track, TrackViewOf(*this, track));
    SetTrackValueOf(*this, track);
}

}  // namespace volley

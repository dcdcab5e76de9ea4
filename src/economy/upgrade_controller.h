#pragma once

#include <cstdint>
#include <string>

#include "economy/upgrade_track_fields.h"
#include "economy/upgrade_tracks.h"
#include "engine/component.h"
#include "foundations/decimal_value.h"

namespace volley::platform {
class UiText;
}  // namespace volley::platform

namespace volley {

// The menu's upgrade screen: the six tracks of the game scene bought with the
// same money, where no Statistics exists. It keeps nothing between actions:
// money and levels are read from the store when shown and before every
// change, and written back at once, so a level bought here is what the game
// scene loads and the reverse.
class UpgradeController : public platform::Behaviour<UpgradeController>, public UpgradeTrackFields {
public:
    DecimalValue money;
    platform::Ref<platform::UiText> moneyText;
    platform::Ref<platform::UiText> moneySuffixText;
    void MapHandles(const platform::CloneMap& map) override {
        UpgradeTrackFields::MapHandles(map);
        map(moneyText, moneySuffixText);
    }
    std::string moneyString;

    // The six tracks' fields come from UpgradeTrackFields, as on Statistics.

    void OnEnable() override;

    void UpgradeMaxBallNum();
    void UpgradeBallDamage();
    void UpgradeTapDamage();
    void UpgradeBallSpeed();
    void UpgradeOfflineIncome();
    void UpgradeFireRate();
    void Upgrade(TrackId track);

    void SetMaxBallNum();
    void SetBallDamage();
    void SetTapDamage();
    void SetBallSpeed();
    void SetOfflineIncome();
    void SetFireRate();

    void LoadPrefs();
    void PrintMoneyTexts();
    // Re-reads the stored total first, so money earned elsewhere is kept.
    void AddMoney(const DecimalValue& m);
    void UpgradeButtonDisableCheck();

private:
    void SetTrack(TrackId track);
};

}  // namespace volley

#pragma once

#include <cstdint>
#include <string>

#include "economy/upgrade_track_view.h"
#include "foundations/decimal_value.h"
#include "platform/engine/component.h"

namespace volley::platform {
class UiText;
}  // namespace volley::platform

namespace volley {

// The menu's upgrade screen: the six tracks of the game scene bought with the
// same money, where no Statistics exists. It keeps nothing between actions:
// money and levels are read from the store when shown and before every
// change, and written back at once, so a level bought here is what the game
// scene loads and the reverse.
class UpgradeController : public platform::Behaviour<UpgradeController> {
public:
    DecimalValue money;
    platform::Ref<platform::UiText> moneyText;
    platform::Ref<platform::UiText> moneySuffixText;
    std::string moneyString;

    int32_t maxBallNum = 0;
    int32_t maxBallNumLevel = 0;
    DecimalValue priceBallNum;
    platform::Ref<platform::UiText> maxBallPrice;
    platform::Ref<platform::UiText> maxBallPieces;

    int32_t damageLevel = 0;
    DecimalValue ballDamage;
    DecimalValue priceBallDamage;
    platform::Ref<platform::UiText> ballDamagePrice;
    platform::Ref<platform::UiText> ballDamagePieces;

    int32_t tapDamageLevel = 0;
    DecimalValue tapDamage;
    DecimalValue priceTapDamage;
    platform::Ref<platform::UiText> tapDamagePrice;
    platform::Ref<platform::UiText> tapDamagePieces;

    float ballSpeed = 0;
    int32_t ballSpeedLevel = 0;
    DecimalValue priceBallSpeed;
    platform::Ref<platform::UiText> ballSpeedPrice;
    platform::Ref<platform::UiText> ballSpeedPieces;

    int32_t offlinePercent = 0;
    int32_t offlineLevel = 0;
    platform::Ref<platform::UiText> offlinePrice;
    platform::Ref<platform::UiText> offlinePercentText;
    DecimalValue priceOfflineEarning;

    float fireRate = 0;
    int32_t fireRateLevel = 0;
    DecimalValue priceFireRate;
    platform::Ref<platform::UiText> fireRatePrice;
    platform::Ref<platform::UiText> fireRatePieces;

    void OnEnable() override;

    void UpgradeMaxBallNum();
    void UpgradeBallDamage();
    void UpgradeTapDamage();
    void UpgradeBallSpeed();
    void UpgradeOfflineIncome();
    void UpgradeFireRate();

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
    void Upgrade(TrackId track);
    void SetTrack(TrackId track);
};

}  // namespace volley

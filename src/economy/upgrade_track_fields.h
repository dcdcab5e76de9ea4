#pragma once

#include <cstdint>

#include "engine/clone_map.h"
#include "foundations/decimal_value.h"

namespace volley::platform {
class UiText;
}  // namespace volley::platform

namespace volley {

// The six tracks' fields under the names the rest of the game reads them by,
// held alike by the game scene's Statistics and the menu's upgrade screen.
// The track table (upgrade_tracks.h) says which field belongs to which track.
struct UpgradeTrackFields {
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

    float fireRate = 0;  // shots per second
    int32_t fireRateLevel = 0;
    DecimalValue priceFireRate;
    platform::Ref<platform::UiText> fireRatePrice;
    platform::Ref<platform::UiText> fireRatePieces;

    void MapHandles(const platform::CloneMap& map) {
        map(maxBallPrice, maxBallPieces, ballDamagePrice, ballDamagePieces, tapDamagePrice, tapDamagePieces,
            ballSpeedPrice, ballSpeedPieces, offlinePrice, offlinePercentText, fireRatePrice, fireRatePieces);
    }
};

}  // namespace volley

#pragma once

#include <cstdint>

#include "economy/upgrade_tracks.h"
#include "foundations/decimal_value.h"
#include "platform/engine/object_ref.h"

namespace volley::platform {
class UiText;
}  // namespace volley::platform

namespace volley {

// One track's level and price and the two labels that show it, as both the
// game scene's Statistics and the menu's upgrade screen hold them.
struct TrackView {
    int32_t& level;
    DecimalValue& price;
    platform::Ref<platform::UiText>& priceLabel;
    platform::Ref<platform::UiText>& valueLabel;
};

// The price of the next level, then the value, level and price labels with
// "MAX" where the track shows it. The level label is the second text at or
// under the value label.
void ShowTrack(TrackId track, const TrackView& view);

// Orange on the buy button where a buy would go through (or the track is
// maxed), gray elsewhere. The button is the first image above the price label.
void ColourBuyButton(TrackId track, const TrackView& view, const DecimalValue& money);

}  // namespace volley

namespace volley {

// The view of one track on any holder of the six tracks' fields under their
// usual names (Statistics, UpgradeController).
template <class Holder>
TrackView TrackViewOf(Holder& h, TrackId track) {
    switch (track) {
        case TrackId::BallCount: return {h.maxBallNumLevel, h.priceBallNum, h.maxBallPrice, h.maxBallPieces};
        case TrackId::BallDamage: return {h.damageLevel, h.priceBallDamage, h.ballDamagePrice, h.ballDamagePieces};
        case TrackId::TapDamage: return {h.tapDamageLevel, h.priceTapDamage, h.tapDamagePrice, h.tapDamagePieces};
        case TrackId::BallSpeed: return {h.ballSpeedLevel, h.priceBallSpeed, h.ballSpeedPrice, h.ballSpeedPieces};
        case TrackId::OfflineIncome:
            return {h.offlineLevel, h.priceOfflineEarning, h.offlinePrice, h.offlinePercentText};
        case TrackId::FireRate: break;
    }
    return {h.fireRateLevel, h.priceFireRate, h.fireRatePrice, h.fireRatePieces};
}

// The track's value field from its level.
template <class Holder>
void SetTrackValueOf(Holder& h, TrackId track) {
    switch (track) {
        case TrackId::BallCount: h.maxBallNum = MaxBallNumAt(h.maxBallNumLevel); return;
        case TrackId::BallDamage: h.ballDamage = BallDamageAt(h.damageLevel); return;
        case TrackId::TapDamage: h.tapDamage = TapDamageAt(h.tapDamageLevel); return;
        case TrackId::BallSpeed: h.ballSpeed = BallSpeedAt(h.ballSpeedLevel); return;
        case TrackId::OfflineIncome: h.offlinePercent = OfflinePercentAt(h.offlineLevel); return;
        case TrackId::FireRate: h.fireRate = FireRateAt(h.fireRateLevel); return;
    }
}

}  // namespace volley

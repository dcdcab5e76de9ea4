#pragma once

#include "economy/upgrade_track_fields.h"
#include "economy/upgrade_tracks.h"
#include "foundations/decimal_value.h"

namespace volley {

// The price of the next level, then the value, level and price labels with
// "MAX" where the track shows it. The level label is the second text at or
// under the value label.
void ShowTrack(TrackId track, UpgradeTrackFields& fields);

// Orange on the buy button where a buy would go through (or the track is
// maxed), gray elsewhere. The button is the first image above the price label.
void ColourBuyButton(TrackId track, const UpgradeTrackFields& fields, const DecimalValue& money);

}  // namespace volley

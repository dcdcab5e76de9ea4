#pragma once

#include <cstdint>

#include "foundations/decimal_value.h"

namespace volley {

// The ball skins' saved state: which skins the player owns and which one the
// balls wear. Both live in the settings store and are read afresh by every
// user, so a purchase or a selection shows everywhere in the same frame.
namespace ball_skins {

inline constexpr int32_t kStarterSkin = 0;  // owned from the first start

int32_t ActiveId();
bool IsOwned(int32_t skinId);
void MarkOwned(int32_t skinId);
void Select(int32_t skinId);

// What skin prices grow with: the boost shop's estimate of the ball damage,
// its shots per second and the player's level.
struct PriceInputs {
    DecimalValue ballDamage = 1;
    float fireRate = 2;
    int32_t level = 1;
};
// From the live boost shop as it last loaded the saved upgrades; the
// starting values without one.
PriceInputs ShopPriceInputs();

// max(3500, round(multiplier x ballDamage x whole shots per second x level x level)).
DecimalValue Price(int32_t priceMultiplier, const PriceInputs& inputs);

}  // namespace ball_skins
}  // namespace volley

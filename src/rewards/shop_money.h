#pragma once

#include "foundations/decimal_value.h"

namespace volley::shop_money {

// The money the shops and quest rewards work on: the game's running total
// where the game runs, the saved total elsewhere (the menu).
DecimalValue Live();

// Adds m (negative to pay) to that same total and saves it at once; the
// boost shop's money labels follow.
void Add(const DecimalValue& m);

}  // namespace volley::shop_money

#pragma once

#include <cstdint>

#include "foundations/decimal_value.h"

namespace volley {

// The whole part of value (toward zero) as a 32-bit integer, held at the
// int32 limits beyond them: late-game damage may outgrow that range, and a
// hit must never abort the game.
int32_t WholeInt32(const DecimalValue& value);

}  // namespace volley

/*
 * Compares with both int32 limits before converting, so that ToInt32 is reached only by values
 * strictly between them.
 */
#include "battlefield/whole_number.h"

#include <limits>

namespace volley {

int32_t WholeInt32(const DecimalValue& value) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    if (value >= DecimalValue(kMax)) return kMax;
    if (value <= DecimalValue(kMin)) return kMin;
    return value.ToInt32();
}

}  // namespace volley

#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/local_clock.h"
#include "foundations/decimal_value.h"

namespace volley {

inline constexpr int64_t kOfflineMinutesCap = 720;  // 12 hours
inline constexpr double kOfflineMinimumMinutes = 3;

// Money for `minutesAway` whole minutes (capped at 12 hours), with F the fire
// rate's whole part, rounded to a whole number with ties to even.
DecimalValue OfflineIncome(int64_t minutesAway, const DecimalValue& ballDamage, float fireRate, int32_t level,
                           int32_t offlinePercent);

// What the stored time of the last counted opening says about now.
struct TimeAway {
    enum class Kind {
        FirstOpening,  // no stored time yet
        Unreadable,    // a stored text that is not a time
        InTheFuture,   // the clock was turned back
        TooSoon,       // under three minutes
        Away,          // three minutes or more: pays `minutes`
    };
    Kind kind = Kind::FirstOpening;
    int64_t minutes = 0;  // whole minutes, fraction dropped
};

TimeAway MeasureTimeAway(const std::optional<std::string>& stored, const platform::LocalDateTime& now);

}  // namespace volley

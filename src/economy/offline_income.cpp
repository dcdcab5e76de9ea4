/*
 * Measures the time since a stored opening and turns whole minutes away into money.
 */
#include "economy/offline_income.h"

#include <algorithm>

#include "foundations/number_format.h"

namespace volley {

DecimalValue OfflineIncome(int64_t minutesAway, const DecimalValue& ballDamage, float fireRate, int32_t level,
                           int32_t offlinePercent) {
    const auto wholeFireRate = static_cast<int64_t>(fireRate);
    const DecimalValue minutes = DMin(DecimalValue(std::max<int64_t>(minutesAway, 0)), kOfflineMinutesCap);
    // 90 minutes, damage 2, fire rate 3.8, level 4 and 5 percent give 90 * 2 * 3 * 4 * 5 / 40 =
    // 270.
    return Round(minutes * ballDamage * wholeFireRate * level * offlinePercent / 40);
}

TimeAway MeasureTimeAway(const std::optional<std::string>& stored, const platform::LocalDateTime& now) {
    if (!stored) return {TimeAway::Kind::FirstOpening, 0};
    const std::optional<platform::LocalDateTime> then = platform::ParseInvariant(*stored);
    if (!then) return {TimeAway::Kind::Unreadable, 0};
    const int64_t seconds = now.SecondsSinceEpoch() - then->SecondsSinceEpoch();
    // Tested before the three-minute limit, since a negative span would also pass for too soon.
    if (seconds < 0) return {TimeAway::Kind::InTheFuture, 0};
    if (static_cast<double>(seconds) / 60.0 < kOfflineMinimumMinutes) return {TimeAway::Kind::TooSoon, 0};
    // 200 seconds count as 3 minutes.
    return {TimeAway::Kind::Away, seconds / 60};
}

}  // namespace volley

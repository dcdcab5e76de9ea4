/*
 * Checks the two halves of offline pay: measuring the time away from a stored timestamp, and
 * turning minutes into money. Both are plain functions that receive the current time or the
 * minutes as arguments, so the results do not depend on the real clock. The measurement also says
 * why no minutes count, while the pay applies the cap and the rounding.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "economy/offline_income.h"

namespace volley {
namespace {

TEST(OfflineIncome, PaysMinutesTimesStrengthOverFortyRoundedHalfToEven) {
    struct Case {
        int64_t minutes;
        int32_t damage;
        float fireRate;
        int32_t level, percent;
        int64_t pays;
    };
    // The pay is minutes × damage × whole fire rate × level × percent / 40. In the first row 100 ×
    // 10 × 3 × 5 × 10 = 150000, and 150000 / 40 = 3750. The rows ending in .5 tell rounding to
    // even apart from rounding up, which would give 1 and 3 instead of 0 and 2.
    const Case cases[] = {
        {100, 10, 3.5f, 5, 10, 3750},   // the fire rate's fraction is dropped
        {3, 1, 2.0f, 1, 5, 1},          // 30 / 40 = 0.75
        {12, 1, 2.0f, 1, 5, 3},         // 120 / 40
        {6, 1, 2.0f, 1, 5, 2},          // 60 / 40 = 1.5: the even neighbour
        {2, 1, 2.0f, 1, 5, 0},          // 20 / 40 = 0.5: the even neighbour
        {10, 1, 2.0f, 1, 5, 2},         // 100 / 40 = 2.5
        {720, 1, 2.0f, 1, 5, 180},
        {1200, 1, 2.0f, 1, 5, 180},     // 20 hours pay as 12
        {-5, 1, 2.0f, 1, 5, 0},         // never negative
    };
    for (const Case& c : cases) {
        EXPECT_EQ(OfflineIncome(c.minutes, c.damage, c.fireRate, c.level, c.percent), DecimalValue(c.pays))
            << c.minutes << " minutes";
    }
}

TEST(OfflineIncome, TheStoredTimeTellsHowLongThePlayerWasAway) {
    const platform::LocalDateTime now{2023, 12, 18, 10, 0, 0};
    using Kind = TimeAway::Kind;
    struct Case {
        std::optional<std::string> stored;
        Kind kind;
        int64_t minutes;
    };
    // Stored times are month first. Seconds are dropped, three full minutes are the least that
    // counts, and the kinds other than Away report 0 minutes. One second ahead of now is already
    // the future.
    const Case cases[] = {
        {std::nullopt, Kind::FirstOpening, 0},
        {"12/18/2023 09:57:01", Kind::TooSoon, 0},   // 2:59
        {"12/18/2023 09:57:00", Kind::Away, 3},      // 3:00
        {"12/18/2023 09:56:01", Kind::Away, 3},      // 3:59
        {"12/18/2023 09:50:00", Kind::Away, 10},
        {"12/17/2023 21:00:00", Kind::Away, 780},    // 13 hours; the pay is capped, not the time
        {"12/18/2023 10:00:01", Kind::InTheFuture, 0},
        {"12/19/2023 09:00:00", Kind::InTheFuture, 0},
        {"18.12.2023 09:00", Kind::Unreadable, 0},
        {"", Kind::Unreadable, 0},
    };
    for (const Case& c : cases) {
        const TimeAway away = MeasureTimeAway(c.stored, now);
        EXPECT_EQ(away.kind, c.kind) << c.stored.value_or("(none)");
        EXPECT_EQ(away.minutes, c.minutes) << c.stored.value_or("(none)");
    }
}

}  // namespace
}  // namespace volley

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace volley::platform {

// A local date and time on the wall clock, to the second.
struct LocalDateTime {
    int32_t year = 2000, month = 1, day = 1;
    int32_t hour = 0, minute = 0, second = 0;

    // Seconds since 01/01/1970 00:00:00 of the same wall clock.
    int64_t SecondsSinceEpoch() const;
    static LocalDateTime FromSecondsSinceEpoch(int64_t seconds);
    bool operator==(const LocalDateTime&) const = default;
};

// The invariant text form, month/day/year then a 24-hour time:
// "12/18/2023 08:36:05".
std::string FormatInvariant(const LocalDateTime& time);
// Reads that form back; nothing for any other text or an impossible date.
std::optional<LocalDateTime> ParseInvariant(std::string_view text);

// The local clock. A run may fix where it starts (--now); it then advances
// with the run's own real time, so a frame-counted run sees the same times
// every time it is replayed.
class LocalClock {
public:
    static LocalDateTime Now();
    static void StartAt(const LocalDateTime& time);
    static void UseSystemClock();
};

}  // namespace volley::platform

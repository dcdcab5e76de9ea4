/*
 * Converts wall-clock dates to and from a count of seconds, and tells the local time either from
 * the system or from a fixed start that moves on with the engine's real time. StartAt stores a
 * date together with the engine's reading at that moment; Now adds the whole seconds passed since
 * then. The sum is made on the second count, so minutes, days and years carry over by themselves.
 * Both share one process-wide record with UseSystemClock, which empties it; the text functions
 * don't touch it.
 */
#include "engine/local_clock.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <ctime>

#include "engine/engine.h"

namespace volley::platform {
namespace {

// Days from 1970-01-01 of a proleptic Gregorian date (Howard Hinnant's algorithm).
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
    // Years run from March here, so a leap day is the last day of its year. 1970-01-01 becomes
    // year 1969 with era 4, yoe 369, doy 306 and doe 135080; 4 * 146097 + 135080 - 719468 is 0.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

bool IsLeap(int32_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int32_t DaysIn(int32_t year, int32_t month) {
    static constexpr int32_t kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

// An empty `fixed` means the system clock is in use.
struct ClockStart {
    std::optional<LocalDateTime> fixed;
    double realSecondsAtStart = 0;
};

ClockStart& Start() {
    static ClockStart start;
    return start;
}

// Without an engine this reads 0, so after a StartAt made that early the engine's whole RealTime
// counts as passed.
double EngineRealTime() { return Engine::HasCurrent() ? Engine::Current().Clock().RealTime() : 0; }

LocalDateTime SystemNow() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

// Reads exactly `digits` digits of `text` from `at`.
std::optional<int32_t> Digits(std::string_view text, size_t at, size_t digits) {
    if (at + digits > text.size()) return std::nullopt;
    int32_t value = 0;
    const char* begin = text.data() + at;
    // from_chars would take a minus sign and stop quietly at a stray character, so each character
    // is tested first.
    for (size_t i = 0; i < digits; ++i) {
        if (begin[i] < '0' || begin[i] > '9') return std::nullopt;
    }
    std::from_chars(begin, begin + digits, value);
    return value;
}

}  // namespace

int64_t LocalDateTime::SecondsSinceEpoch() const {
    return DaysFromCivil(year, month, day) * 86400 + int64_t{hour} * 3600 + int64_t{minute} * 60 + second;
}

LocalDateTime LocalDateTime::FromSecondsSinceEpoch(int64_t seconds) {
    // Integer division rounds toward zero, so negative seconds are rounded down by hand: -1 gives
    // day -1 and rest 86399, which is 12/31/1969 23:59:59.
    int64_t days = seconds >= 0 ? seconds / 86400 : -((-seconds + 86399) / 86400);
    int64_t rest = seconds - days * 86400;
    // The inverse of DaysFromCivil.
    days += 719468;
    const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const int64_t doe = days - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int64_t d = doy - (153 * mp + 2) / 5 + 1;
    const int64_t m = mp + (mp < 10 ? 3 : -9);
    const int64_t y = yoe + era * 400 + (m <= 2);
    return {static_cast<int32_t>(y),           static_cast<int32_t>(m),
            static_cast<int32_t>(d),           static_cast<int32_t>(rest / 3600),
            static_cast<int32_t>(rest / 60 % 60), static_cast<int32_t>(rest % 60)};
}

std::string FormatInvariant(const LocalDateTime& t) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", t.month, t.day, t.year, t.hour, t.minute,
                  t.second);
    return text;
}

std::optional<LocalDateTime> ParseInvariant(std::string_view text) {
    // MM/dd/yyyy HH:mm:ss
    if (text.size() != 19 || text[2] != '/' || text[5] != '/' || text[10] != ' ' || text[13] != ':' ||
        text[16] != ':') {
        return std::nullopt;
    }
    auto month = Digits(text, 0, 2), day = Digits(text, 3, 2), year = Digits(text, 6, 4);
    auto hour = Digits(text, 11, 2), minute = Digits(text, 14, 2), second = Digits(text, 17, 2);
    if (!month || !day || !year || !hour || !minute || !second) return std::nullopt;
    // The month is tested before DaysIn runs, because DaysIn indexes its table with month - 1.
    if (*month < 1 || *month > 12 || *year < 1 || *day < 1 || *day > DaysIn(*year, *month)) return std::nullopt;
    if (*hour > 23 || *minute > 59 || *second > 59) return std::nullopt;
    return LocalDateTime{*year, *month, *day, *hour, *minute, *second};
}

LocalDateTime LocalClock::Now() {
    const ClockStart& start = Start();
    if (!start.fixed) return SystemNow();
    // The cast drops the fraction: 2.9 seconds passed count as 2.
    const auto passed = static_cast<int64_t>(EngineRealTime() - start.realSecondsAtStart);
    return LocalDateTime::FromSecondsSinceEpoch(start.fixed->SecondsSinceEpoch() + passed);
}

void LocalClock::StartAt(const LocalDateTime& time) { Start() = {time, EngineRealTime()}; }

void LocalClock::UseSystemClock() { Start() = {}; }

}  // namespace volley::platform

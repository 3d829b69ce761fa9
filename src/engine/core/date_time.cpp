/*
 * Converts between seconds since 1970 and calendar fields by way of the C library's `std::tm`, and
 * formats those fields as text. `Utc` and `Local` differ only in the conversion function they hand
 * to `CalendarFields`, while `ToUnix` and `DayOfWeek` both go back through `Normalize`.
 */
#include "engine/core/date_time.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "engine/core/text.h"

namespace Engine {
namespace {

constexpr double kFirstSecond = -62'135'596'800;  ///< Seconds since 1970, to the start of year 1.
constexpr double kLastSecond = 253'402'300'799;   ///< Seconds since 1970, to the last second of year 9999.

DateTime CalendarFields(double unixSeconds, std::tm* (*convert)(const std::time_t*, std::tm*)) {
    // Rounding happens once, to whole milliseconds, and the second is floored from that, so the
    // two cannot disagree: 1.9996 becomes 2000 ms, hence second 2 and millisecond 0. Before 1970
    // the floor keeps the millisecond positive: -0.25 gives second -1 and millisecond 750. NaN is
    // caught first, as casting it to an integer is undefined.
    const double milliseconds =
        std::isnan(unixSeconds) ? 0 : std::round(std::clamp(unixSeconds, kFirstSecond, kLastSecond) * 1000);
    const auto seconds = static_cast<std::time_t>(std::floor(milliseconds / 1000));
    std::tm fields{};
    convert(&seconds, &fields);
    return {.year = fields.tm_year + 1900,
            .month = fields.tm_mon + 1,
            .day = fields.tm_mday,
            .hour = fields.tm_hour,
            .minute = fields.tm_min,
            .second = fields.tm_sec,
            .millisecond = static_cast<int>(static_cast<std::time_t>(milliseconds) - seconds * 1000),
            .utcOffset = static_cast<int>(fields.tm_gmtoff)};
}

/// Also fills in the day of the week.
std::time_t Normalize(const DateTime& time, std::tm& fields) {
    fields.tm_year = time.year - 1900;
    fields.tm_mon = time.month - 1;
    fields.tm_mday = time.day;
    fields.tm_hour = time.hour;
    fields.tm_min = time.minute;
    fields.tm_sec = time.second;
    // `timegm` reads the fields as UTC whatever the device's zone, and carries those out of range:
    // month 13 becomes January of the next year.
    return timegm(&fields);
}

}  // namespace

DateTime DateTime::Utc(double unixSeconds) {
    return CalendarFields(unixSeconds, gmtime_r);
}
DateTime DateTime::Local(double unixSeconds) {
    return CalendarFields(unixSeconds, localtime_r);
}

double DateTime::ToUnix() const {
    std::tm fields{};
    // The fields were read as if in UTC, so the offset comes off: 02:00 at an offset of 3600 is
    // 01:00 UTC.
    return static_cast<double>(Normalize(*this, fields) - utcOffset) + millisecond / 1000.0;
}

int DateTime::DayOfWeek() const {
    std::tm fields{};
    Normalize(*this, fields);
    return fields.tm_wday;
}

std::string DateTime::ToString(std::string_view pattern) const {
    const std::pair<std::string_view, int> fields[] = {
        {"yyyy", year}, {"yy", year % 100}, {"MM", month},        {"dd", day}, {"HH", hour}, {"hh", (hour + 11) % 12 + 1},
        {"mm", minute}, {"ss", second},     {"fff", millisecond},
    };
    const int offsetMinutes = std::abs(utcOffset) / 60;
    // The sign is written apart from the size: -12600 gives 210 minutes and "-03:30".
    std::string text =
        Replace(pattern, "zzz", fmt::format("{}{:02}:{:02}", utcOffset < 0 ? '-' : '+', offsetMinutes / 60, offsetMinutes % 60));
    // The order of the table matters: "yyyy" is filled before "yy", which would otherwise match
    // inside it. The count of letters is the width to pad to, so 7 under "fff" gives 007.
    for (const auto& [letters, value] : fields) text = Replace(text, letters, fmt::format("{:0{}}", value, letters.size()));
    return text;
}

}  // namespace Engine

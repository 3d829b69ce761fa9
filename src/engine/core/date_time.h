#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// A moment as calendar fields.
struct DateTime {
    int year = 1970;
    int month = 1;  ///< 1..12.
    int day = 1;    ///< 1..31.
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    int utcOffset = 0;  ///< Seconds east of UTC.

    /// From seconds since the start of 1970 in UTC, held within the years 1..9999.
    static DateTime Utc(double unixSeconds);
    /// The same moment in the device's time zone.
    static DateTime Local(double unixSeconds);

    double ToUnix() const;
    /// 0 is Sunday.
    int DayOfWeek() const;
    /// Fills yyyy, yy, MM, dd, HH, hh (1..12), mm, ss, fff and zzz (the offset); the rest stays.
    std::string ToString(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;
    bool operator==(const DateTime&) const = default;
};

}  // namespace Engine

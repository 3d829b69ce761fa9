/*
 * Formats durations as clock text and converts dates to and from counts of seconds. Two starting
 * points are in use: the current timestamp counts from 1970, the date conversions from 1971. Their
 * numbers differ by `kSecondsFrom1970To1971` and must not be compared or mixed without it.
 */
#include "game/foundation/helpers/time_helpers.h"

#include <cmath>
#include <limits>

#include "engine/core/clock.h"
#include "engine/core/math.h"

namespace Orv {
namespace {

// 1970 was no leap year, hence 365 days.
constexpr double kSecondsFrom1970To1971 = 365.0 * 24 * 60 * 60;

/// An infinite time reads as the smallest int, as stored times expect.
int TruncateToInt(float value) {
    return std::isinf(value) ? std::numeric_limits<int>::min() : Engine::ToInt(value);
}

}  // namespace

std::string ExtensionMethods::ToTime(int seconds) {
    constexpr int kHour = 3600;
    std::string text;
    const int hours = seconds >= kHour ? seconds / kHour : 0;
    if (seconds >= kHour) text = TimeFormat(hours) + ":";
    // For 7384 the hours are 2, the minutes (7384 - 7200) / 60 = 3 and the seconds 7384 % 60 = 4,
    // which gives "02:03:04". The seconds need no hours taken off, since an hour is a whole number
    // of minutes.
    return text + TimeFormat((seconds - hours * kHour) / 60) + ":" + TimeFormat(seconds % 60);
}

std::string ExtensionMethods::ToTime(float seconds) {
    return ToTime(TruncateToInt(seconds));
}

std::string ExtensionMethods::TimeFormat(int number) {
    return (number <= 9 ? "0" : "") + std::to_string(number);
}

std::uint64_t HelpTools::GetCurrentTimestamp() {
    return static_cast<std::uint64_t>(std::floor(Engine::Time::Wall()));
}

double MiscTools::ConvertToUnixTimestamp(const Engine::DateTime& date) {
    // Rounding down drops the fraction, so a date converted there and back returns at the start of
    // its second.
    return std::floor(date.ToUnix() - kSecondsFrom1970To1971);
}

Engine::DateTime MiscTools::ConvertFromUnixTimestamp(double seconds) {
    return Engine::DateTime::Utc(kSecondsFrom1970To1971 + seconds);
}

Engine::DateTime MiscTools::TimestampToDate(double seconds, bool toUtc) {
    const double unix = kSecondsFrom1970To1971 + seconds;
    return toUtc ? Engine::DateTime::Utc(unix) : Engine::DateTime::Local(unix);
}

}  // namespace Orv

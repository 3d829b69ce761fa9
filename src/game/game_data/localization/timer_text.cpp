/*
 * Turns a count of seconds into two neighbouring units, the larger one chosen by size, with unit
 * names from `Localizer`.
 */
#include "game/game_data/localization/timer_text.h"

#include "game/game_data/localization/localizer.h"

namespace Orv {
namespace {

/// A unit of time and the key of its name.
struct TimeUnit {
    std::int64_t seconds;
    const char* key;
};

constexpr TimeUnit kUnits[] = {{86400, "TimeDays"}, {3600, "TimeHours"}, {60, "TimeMinutes"}, {1, "TimeSeconds"}};
constexpr int kMinutes = 2;

}  // namespace

std::string GetTimerString(std::int64_t seconds, bool trimmedResult) {
    // Stops at minutes, so that `unit + 1` stays inside the table: 59 seconds give 0 minutes and
    // 59 seconds.
    int unit = 0;
    while (unit < kMinutes && seconds < kUnits[unit].seconds) ++unit;
    const TimeUnit& large = kUnits[unit];
    const TimeUnit& small = kUnits[unit + 1];
    const auto part = [&](std::int64_t count, const TimeUnit& of) {
        return fmt::format("{}{}{}", count, trimmedResult ? " " : "", Localizer::GetText(of.key));
    };
    // 90061 leaves 3661 after the day, which is 1 hour; the remaining 61 seconds are dropped.
    const std::int64_t rest = seconds % large.seconds / small.seconds;
    const std::string first = part(seconds / large.seconds, large);
    return trimmedResult && rest == 0 ? first : first + " " + part(rest, small);
}

}  // namespace Orv

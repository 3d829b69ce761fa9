/*
 * Writes a number of seconds as worded units or as digits with colons. Both forms split the time
 * into days, hours, minutes and seconds, let ChooseUnits decide which of these appear, and then
 * append them from the largest down. The words come from the localization, with the word for days
 * chosen by its count.
 */
#include "game/ui_framework/core/kel_gui.h"
#include "game/ui_framework/tools/kel_format.h"

namespace Orv::KelTools {
namespace {

constexpr int kSecondsPerDay = 86'400;
constexpr int kDays = 0;
constexpr int kHours = 1;
constexpr int kMinutes = 2;
constexpr int kSeconds = 3;
constexpr int kEveryNonZero = 5;

/// Days, hours, minutes and seconds.
using Units = std::array<int, 4>;

Units Split(int seconds) {
    // 93,784 seconds give 1 day, 2 hours, 3 minutes and 4 seconds. Days have no upper limit.
    return {seconds / kSecondsPerDay, seconds % kSecondsPerDay / 3600, seconds % 3600 / 60, seconds % 60};
}

/// The units that are written, largest first.
std::vector<int> ChooseUnits(const Units& units, int periodsCount, bool showZeros) {
    std::vector<int> chosen;
    // A count outside 1 to 5 chooses nothing, so the callers return an empty text.
    if (periodsCount < 1 || periodsCount > kEveryNonZero) return chosen;
    for (int unit = kDays; unit <= kSeconds; ++unit) {
        const bool isAmongLast = unit > kSeconds - periodsCount;
        // With a count of 5 a zero is written only for the seconds, and only on request. With 2 to
        // 4, zeros are kept once a larger unit has been chosen, so that no gap appears: 3605
        // seconds with a count of 2 choose 1 hour and 0 minutes, and the count then shuts out the
        // seconds. With 1, only a unit above zero is taken.
        const bool isZeroShown = periodsCount == kEveryNonZero
                                     ? showZeros && unit == kSeconds
                                     : periodsCount > 1 && (!chosen.empty() || unit == kSeconds || (showZeros && isAmongLast));
        if ((units[unit] > 0 || isZeroShown) && std::ssize(chosen) < periodsCount) chosen.push_back(unit);
    }
    return chosen;
}

std::string Number(const Units& units, int unit, bool twoDigits) {
    // The inner braces take the width from the second argument: 5 minutes become "05" at width 2
    // and "5" at width 1. Days are not padded.
    return fmt::format("{:0{}}", units[unit], twoDigits && unit != kDays ? 2 : 1);
}

std::string Word(const Units& units, int unit) {
    if (unit == kDays) return GetLocatizedDays(units[kDays], false, true);
    return KelGUI::Localize(unit == kHours ? "UI_Hours" : unit == kMinutes ? "UI_Minutes" : "UI_Seconds");
}

}  // namespace

std::string GetTimeString(int seconds, int periodsCount, bool shortening, bool showZeros, bool alwaysTwoDigits, bool dots,
                          bool secondsOnly) {
    if (seconds < 0) return "<0";
    // With secondsOnly nothing is carried into larger units, so 90 stays 90 seconds.
    const Units units = secondsOnly ? Units{0, 0, 0, seconds} : Split(seconds);
    std::string text;
    for (int unit : ChooseUnits(units, periodsCount, showZeros)) {
        text += Number(units, unit, alwaysTwoDigits);
        text += shortening ? Substring(Word(units, unit), 0, 1) + (dots ? "." : "") : Word(units, unit);
        if (unit != kSeconds) text += ' ';
    }
    return text;
}

std::string GetDigitTimeString(int seconds, int periodsCount, bool showZeros, bool alwaysTwoDigits, bool alwaysDayString) {
    if (seconds < 0) return "<0";
    // A count of 5 drops zero units, and without their words the digits would mislead: 3605
    // seconds would read "1:5".
    if (periodsCount == kEveryNonZero) return {};
    const Units units = Split(seconds);
    std::string text;
    for (int unit : ChooseUnits(units, periodsCount, showZeros)) {
        text += Number(units, unit, alwaysTwoDigits);
        if (unit != kSeconds) text += unit == kDays && alwaysDayString ? ' ' + Word(units, unit) + ". " : ":";
    }
    return text;
}

std::string GetLocatizedDays(int seconds, bool withNumber, bool secondsIsDays) {
    const int days = secondsIsDays ? seconds : seconds / kSecondsPerDay;
    const int last = std::abs(days % 10);
    // Only 11 to 14 themselves take the many form; 111 to 114 follow their last digit.
    const bool isTeen = days >= 11 && days <= 14;
    // 1 and 21 take UI_Day_1, 22 to 24 take UI_Day_2, and 0, 11 and 25 take UI_Day_3.
    const std::string word = KelGUI::Localize(isTeen || last == 0 || last > 4 ? "UI_Day_3" : last == 1 ? "UI_Day_1" : "UI_Day_2");
    return withNumber ? fmt::format("{} {}", days, word) : word;
}

}  // namespace Orv::KelTools

#pragma once

#include "game/foundation/prelude.h"

/// How the UI writes durations, amounts and tiers.
namespace Orv::KelTools {

/// "1h 2m 5s", in at most `periodsCount` units; 5 is every unit that is not zero. `shortening` keeps one letter of each word.
std::string GetTimeString(int seconds, int periodsCount, bool shortening = false, bool showZeros = false,
                          bool alwaysTwoDigits = false, bool dots = false, bool secondsOnly = false);
/// "01:02:05". One that stops before the seconds ends in a colon.
std::string GetDigitTimeString(int seconds, int periodsCount, bool showZeros = false, bool alwaysTwoDigits = false,
                               bool alwaysDayString = false);
/// The word for days in the plural form that the count takes.
std::string GetLocatizedDays(int seconds, bool withNumber = false, bool secondsIsDays = false);

/// "1 234 567", or in short "12.5k".
std::string CurrencyFormat(std::int64_t amount, bool isShort = false);
std::string CurrencyFormat(const Decimal& amount, bool isShort = false);
/// Seven digits and more become thousands or millions: "1234k", "123m".
std::string GetShortenedCurrency(std::int64_t amount);
/// Groups of three characters, the last group first.
std::vector<std::string> GetThrees(std::string_view value);
std::string InsertSeparator(std::string_view price, std::string_view separator);
/// "1.234.567".
std::string ToDottedString(int value);
/// For 1 to 99.
std::string GetRomanNumber(int value);
/// Rounds against the player.
std::int64_t GetLongPrice(float value, bool buy);
/// How often the value is divided by ten while it is above ten.
int Value10Degree(float value);

/// "<color=#rrggbb>" and "[rrggbb]".
std::string ColorToString(Color color);
std::string ColorToBracketColor(Color color);
/// Colours the numbers in a rich text.
std::string ColorText(std::string_view text, Color color);
/// Makes a line break of each backslash and "n".
std::string UnescapeLines(std::string_view text);
std::string GetMD5Hash(std::string_view input);

/// For logs: "List(2): { 1 2}" and "(a b ; 1 2)".
template <class T>
std::string ToStringF(const std::vector<T>& list) {
    std::string text = fmt::format("List({}): {{", list.size());
    for (const auto& element : list) {
        if constexpr (std::same_as<T, Value>) {
            text += ' ' + (element.IsNull() ? "NULL" : element.ToString());
        } else {
            text += ' ' + FormatArgument(element).text;
        }
    }
    return text + '}';
}

template <class K, class V>
std::string ToStringF(const OrderedMap<K, V>& map) {
    std::string keys;
    std::string values;
    for (const auto& [key, value] : map) {
        keys += FormatArgument(key).text + ' ';
        values += ' ' + FormatArgument(value).text;
    }
    return fmt::format("({};{})", keys, values);
}

inline std::string ToStringF(const Value& object) {
    return object.IsNull() ? "Object is null" : object.ToString();
}

}  // namespace Orv::KelTools

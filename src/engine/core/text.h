#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <fmt/format.h>

/// Text is UTF-8; lengths and cuts count characters, and nothing depends on the locale.
namespace Engine {

/// Reads the character at byte `offset` and steps over it. A malformed byte reads as U+FFFD.
char32_t NextCharacter(std::string_view text, std::size_t& offset);
void AppendCharacter(std::string& text, char32_t character);
std::u32string ToUtf32(std::string_view text);
std::string ToUtf8(std::u32string_view characters);
int TextLength(std::string_view text);
/// Cuts by characters, clamped to the text; a negative count means "to the end".
std::string Substring(std::string_view text, int start, int count = -1);

/// Letter case is known for Latin, Greek and Cyrillic.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool ContainsIgnoreCase(std::string_view text, std::string_view part);
/// Orders texts as the invariant culture does, whatever the locale: first by their characters with case set aside (marks such as
/// "_" before digits, digits before letters), and only between texts that differ in nothing else, lower case before upper case.
/// Negative when `a` comes first, 0 for equal texts.
int CompareInvariant(std::string_view a, std::string_view b);
inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}

inline constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
std::string Trim(std::string_view text, std::string_view characters = kWhiteSpace);
bool IsBlank(std::string_view text);
/// Replaces every occurrence.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

/// Whether `Split` keeps the empty pieces.
enum class EmptyPieces { Keep, Skip };
std::vector<std::string> Split(std::string_view text, std::string_view separator, EmptyPieces empty = EmptyPieces::Keep);
std::vector<std::string> Split(std::string_view text, char separator, EmptyPieces empty = EmptyPieces::Keep);

template <class Range>
std::string Join(const Range& items, std::string_view separator) {
    return fmt::format("{}", fmt::join(items, separator));
}

/// These take the whole text, allowing white space around it and a leading plus. Only finite numbers are read.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
/// "true" or "false" in any letter case.
std::optional<bool> ParseBool(std::string_view text);

class Decimal;

/// One argument of `Format`: its plain text, and whether a number pattern applies to it.
struct FormatArgument {
    std::string text;
    bool isNumber = false;

    template <class T>
    FormatArgument(const T& value) : isNumber(std::is_arithmetic_v<T> || std::is_same_v<T, Decimal>) {
        if constexpr (std::is_same_v<T, bool>) {
            text = value ? "True" : "False";
        } else if constexpr (std::is_same_v<T, float>) {
            text = fmt::format("{:.7G}", value);
        } else if constexpr (std::is_same_v<T, double>) {
            text = fmt::format("{:.15G}", value);
        } else if constexpr (requires { value.ToString(); }) {
            text = value.ToString();
        } else {
            text = fmt::format("{}", value);
        }
    }
};

/// Writes a number by a picture ("00", "0.00", "0.#", "#,##0", "0%") or a letter with a digit count ("F1", "N0", "D2", "P0",
/// "x2"). Halves round away from zero.
std::string FormatNumber(const FormatArgument& number, std::string_view pattern);

/// Fills a run-time pattern: "{0}", "{1:0.00}", "{0,5}", with "{{" and "}}" for braces. A field that cannot be filled stays as
/// written.
std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments);

template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments) {
    return FormatList(pattern, std::array<FormatArgument, sizeof...(Args)>{FormatArgument(arguments)...});
}

}  // namespace Engine

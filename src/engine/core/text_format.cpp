/*
 * Turns numbers and run-time patterns into text. FormatList walks a pattern and hands each field
 * to FillField, which picks the argument, lets FormatNumber write it and pads the result.
 * FormatNumber tries the letter patterns first and otherwise reads the pattern as a picture; most
 * letters are themselves turned into pictures, so rounding, grouping and signs are settled in Draw
 * alone. Failure travels up as an empty optional, and FormatList then copies the field unchanged.
 */
#include <algorithm>
#include <cctype>

#include "engine/core/decimal.h"
#include "engine/core/text.h"

namespace Engine {
namespace {

// Bounds both the padding of a field and the digit count after a letter, so neither can ask for a
// huge text.
constexpr int kMaxWidth = 99;

/// How a number is to be written.
struct NumberPicture {
    std::string prefix;
    std::string suffix;
    std::size_t wholeDigits = 1;  ///< At least.
    std::size_t minPlaces = 0;
    std::size_t maxPlaces = 0;
    bool grouped = false;
};

// Splits a pattern into prefix, digit places and suffix. "$#,##0.0# kg" gives "$", one whole
// digit, grouping, one to two places and " kg".
NumberPicture ReadPicture(std::string_view pattern) {
    const std::size_t first = std::min(pattern.find_first_of("0#."), pattern.size());
    const std::size_t last = std::min(pattern.find_first_not_of("0#.,", first), pattern.size());
    const std::string_view digits = pattern.substr(first, last - first);
    const std::string_view whole = digits.substr(0, digits.find('.'));
    // The min keeps substr in range when there is no point. Below, a fraction without '0' makes
    // rfind return npos, and adding 1 wraps that to 0 places.
    const std::string_view fraction = digits.substr(std::min(whole.size() + 1, digits.size()));
    return {.prefix = std::string(pattern.substr(0, first)),
            .suffix = std::string(pattern.substr(last)),
            .wholeDigits = static_cast<std::size_t>(std::ranges::count(whole, '0')),
            .minPlaces = fraction.rfind('0') + 1,
            .maxPlaces = fraction.size(),
            .grouped = Contains(whole, ",")};
}

std::string Draw(Decimal value, const NumberPicture& picture) {
    if (Contains(picture.suffix, "%")) value *= 100;
    // Half a unit of the last place is added to the absolute value and the rest is cut off, which
    // rounds halves away from zero on both sides: for two places, 2.345 + 0.005 becomes 2.35.
    const Decimal half = Decimal::Parse(fmt::format("5e-{}", picture.maxPlaces + 1)).value_or(0);
    const std::vector<std::string> pieces = Split((value.Abs() + half).ToString(), '.');

    std::string whole = pieces[0] == "0" ? "" : pieces[0];
    std::string fraction = pieces.size() > 1 ? pieces[1].substr(0, picture.maxPlaces) : "";
    fraction.erase(fraction.find_last_not_of('0') + 1);
    // Decided after rounding but before zeros are padded in, so -0.001 drawn with "0.00" is "0.00"
    // and not "-0.00".
    const bool negative = value < 0 && !(whole.empty() && fraction.empty());

    if (whole.size() < picture.wholeDigits) whole.insert(0, picture.wholeDigits - whole.size(), '0');
    if (fraction.size() < picture.minPlaces) fraction.resize(picture.minPlaces, '0');
    // Works from the right, so an insertion does not shift the places still to come: "1234567",
    // "1234,567", "1,234,567". Padding zeros are already in and get grouped too.
    for (std::size_t end = whole.size(); picture.grouped && end > 3; end -= 3) whole.insert(end - 3, ",");
    return fmt::format("{}{}{}{}{}{}", negative ? "-" : "", picture.prefix, whole, fraction.empty() ? "" : ".", fraction,
                       picture.suffix);
}

/// Serves the patterns that are a letter and an optional digit count.
std::optional<std::string> DrawStandard(Decimal value, std::string_view pattern) {
    // Needs a pattern that is not empty. A picture such as "0.00" fails here, because ".00" is no
    // count, and "00" falls through to the default case.
    const std::optional<int> count = ParseInt(pattern.substr(1));
    if (pattern.size() > 1 && (!count || *count < 0 || *count > kMaxWidth)) return std::nullopt;
    const std::string places(static_cast<std::size_t>(count.value_or(2)), '0');
    const int width = std::max(count.value_or(1), 1);
    const std::int64_t whole = value.ToInt64();
    // A negative number that fits an int is written in 32 bits, so -1 gives eight digits
    // "ffffffff" and not sixteen.
    const std::uint64_t bits =
        whole < 0 && whole == value.ToInt() ? static_cast<std::uint32_t>(whole) : static_cast<std::uint64_t>(whole);
    switch (std::toupper(static_cast<unsigned char>(pattern[0]))) {
    case 'F': return Draw(value, ReadPicture("0." + places));
    case 'N': return Draw(value, ReadPicture("#,0." + places));
    case 'P': return Draw(value, ReadPicture("#,0." + places + " %"));
    case 'D': return Draw(value, ReadPicture(std::string(static_cast<std::size_t>(width), '0')));
    case 'G': return value.ToString();
    case 'X': return pattern[0] == 'x' ? fmt::format("{:0{}x}", bits, width) : fmt::format("{:0{}X}", bits, width);
    default: return std::nullopt;
    }
}

/// Fills "index[,width][:pattern]".
std::optional<std::string> FillField(std::string_view field, std::span<const FormatArgument> arguments) {
    const std::size_t colon = field.find(':');
    // Cutting at the colon first keeps the commas of a picture, as in "{0:#,##0}", from being
    // taken for a width.
    const std::vector<std::string> head = Split(field.substr(0, colon), ',');
    const std::optional<int> index = ParseInt(head[0]);
    if (!index || *index < 0 || *index >= std::ssize(arguments)) return std::nullopt;

    const std::string text =
        FormatNumber(arguments[static_cast<std::size_t>(*index)], colon == field.npos ? "" : field.substr(colon + 1));
    const int width = head.size() > 1 ? std::clamp(ParseInt(head[1]).value_or(0), -kMaxWidth, kMaxWidth) : 0;
    const std::string padding(static_cast<std::size_t>(std::max(std::abs(width) - TextLength(text), 0)), ' ');
    // A positive width aligns right and a negative one left: "{0,5}" puts three spaces before
    // "42". Longer text is not cut.
    return width < 0 ? text + padding : padding + text;
}

}  // namespace

std::string FormatNumber(const FormatArgument& number, std::string_view pattern) {
    const std::optional<Decimal> value = number.isNumber && !pattern.empty() ? Decimal::Parse(number.text) : std::nullopt;
    if (!value) return number.text;
    if (std::optional<std::string> text = DrawStandard(*value, pattern)) return *text;
    return Draw(*value, ReadPicture(pattern));
}

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments) {
    std::string result;
    while (!pattern.empty()) {
        // The next brace must be a closing one. In "{{" it is another opening brace, so the else
        // branch writes one and skips both; "{{0}}" thus becomes "{0}". Filled text goes straight
        // to the result and is not scanned for fields.
        if (const std::size_t end = pattern.starts_with('{') ? pattern.find_first_of("{}", 1) : pattern.npos;
            end != pattern.npos && pattern[end] == '}') {
            result += FillField(pattern.substr(1, end - 1), arguments).value_or(std::string(pattern.substr(0, end + 1)));
            pattern.remove_prefix(end + 1);
        } else {
            result += pattern.front();
            pattern.remove_prefix(pattern.starts_with("{{") || pattern.starts_with("}}") ? 2 : 1);
        }
    }
    return result;
}

}  // namespace Engine

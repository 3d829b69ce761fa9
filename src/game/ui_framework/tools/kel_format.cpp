/*
 * Turns amounts, prices, tiers and colours into the strings that the UI shows. Grouped numbers
 * share one path: GetThrees cuts the digits into threes from the right, and InsertSeparator puts
 * the groups back in reading order with a separator between them. The colour functions share one
 * source of hex digits and differ in the markup around them.
 */
#include "game/ui_framework/tools/kel_format.h"

#include "engine/core/crypto.h"
#include "game/foundation/helpers/rich_text.h"

namespace Orv::KelTools {
namespace {

constexpr std::size_t kGroup = 3;

std::string HexDigits(Color color) {
    return ToLower(ExtensionMethods::ToHex(color).substr(1));
}

}  // namespace

std::string CurrencyFormat(std::int64_t amount, bool isShort) {
    if (!isShort) return InsertSeparator(std::to_string(amount), " ");
    if (amount > -1000 && amount < 1000) return std::to_string(amount);
    // The digit after the point is cut, not rounded: 12,999 gives "12.9k". For a negative amount
    // the remainder is negative too, so abs keeps a second minus sign out of "-12.5k".
    const std::int64_t tenths = std::abs(amount / 100 % 10);
    return tenths == 0 ? fmt::format("{}k", amount / 1000) : fmt::format("{}.{}k", amount / 1000, tenths);
}

std::string CurrencyFormat(const Decimal& amount, bool isShort) {
    return CurrencyFormat(amount.ToInt64(), isShort);
}

std::string GetShortenedCurrency(std::int64_t amount) {
    std::string whole = std::to_string(amount);
    if (whole.size() <= 2 * kGroup) return whole;
    return whole.size() < 3 * kGroup ? fmt::format("{}k", amount / 1000) : fmt::format("{}m", amount / 1'000'000);
}

std::vector<std::string> GetThrees(std::string_view value) {
    std::vector<std::string> groups;
    // The body runs once even for an empty text, which therefore gives one empty group. "1234567"
    // gives "567", "234" and "1".
    do {
        groups.emplace_back(value.substr(value.size() - std::min(value.size(), kGroup)));
        value.remove_suffix(groups.back().size());
    } while (!value.empty());
    return groups;
}

std::string InsertSeparator(std::string_view price, std::string_view separator) {
    std::vector<std::string> groups = GetThrees(price);
    std::ranges::reverse(groups);
    return Join(groups, separator);
}

std::string ToDottedString(int value) {
    // The sign is set apart because grouping counts characters, and a minus would become a group
    // of its own in -123456. Widening to 64 bits first lets abs take the lowest int.
    return (value < 0 ? "-" : "") + InsertSeparator(std::to_string(std::abs(std::int64_t{value})), ".");
}

std::string GetRomanNumber(int value) {
    static constexpr std::array kUnits{"", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"};
    static constexpr std::array kTens{"", "X", "XX", "XXX", "XL", "L", "LX", "LXX", "LXXX", "XC"};
    // 47 joins "XL" and "VII", and 0 gives an empty text. A negative value throws from at().
    return std::string(value < 100 ? kTens.at(value / 10) : "") + kUnits.at(value % 10);
}

std::int64_t GetLongPrice(float value, bool buy) {
    return buy ? CeilToInt(value) : FloorToInt(value);
}

int Value10Degree(float value) {
    int degree = 0;
    // The test is strict, so 10 gives 0 and 100 gives 1, while 101 gives 2. Infinity divided by
    // ten stays infinite, so without the upper bound the loop would not end.
    for (; value > 10 && value < kInfinity; value /= 10) ++degree;
    return degree;
}

std::string ColorToString(Color color) {
    return fmt::format("<color=#{}>", HexDigits(color));
}

std::string ColorToBracketColor(Color color) {
    return fmt::format("[{}]", HexDigits(color));
}

std::string ColorText(std::string_view text, Color color) {
    constexpr auto kEnd = "</color>";
    std::string colored;
    int tagDepth = 0;
    bool isOpen = false;
    for (const char character : text) {
        if (character == '<' || character == '>') {
            tagDepth += character == '<' ? 1 : -1;
        } else if (tagDepth == 0 && character != ',' && character != '.') {
            const bool isDigit = character >= '0' && character <= '9';
            // Tags are written only where digits begin or end. Commas and points leave the state
            // alone, so "1,250" stays in one pair of tags, and digits inside a tag such as
            // <size=20> are not coloured.
            if (std::exchange(isOpen, isDigit) != isDigit) colored += isDigit ? ColorToString(color) : kEnd;
        }
        colored += character;
    }
    return isOpen ? colored + kEnd : colored;
}

std::string UnescapeLines(std::string_view text) {
    return Replace(text, "\\n", "\n");
}

std::string GetMD5Hash(std::string_view input) {
    return Md5Hex(input);
}

}  // namespace Orv::KelTools

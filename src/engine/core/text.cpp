/*
 * Works on UTF-8 text by decoding it one code point at a time. Lengths, cuts, case mapping and
 * collation read through NextCharacter, and text rebuilt from code points is written through
 * AppendCharacter. Searching, splitting and replacing compare bytes instead, which finds the same
 * places in valid UTF-8 because no character's bytes begin inside another's. The number parsers
 * trim first and then require the rest to be read to its end. Nothing is kept between calls.
 */
#include "engine/core/text.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>

namespace Engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

/// A run of capitals whose small letters lie `offset` further on. An offset of 1 means that capitals and small letters alternate.
struct CaseRange {
    char32_t first;
    char32_t last;
    char32_t offset;

    bool HasCapital(char32_t c) const { return c >= first && c <= last && (offset != 1 || (c - first) % 2 == 0); }
};

// The gaps between the runs matter: 0xD7 is a multiplication sign, and past 0x138 the capitals
// fall on odd numbers instead of even ones, so neighbouring runs cannot be merged.
constexpr CaseRange kCaseRanges[] = {
    {'A', 'Z', 32},     {0xC0, 0xD6, 32},   {0xD8, 0xDE, 32},  {0x100, 0x12E, 1},  {0x132, 0x136, 1},
    {0x139, 0x147, 1},  {0x14A, 0x176, 1},  {0x179, 0x17D, 1}, {0x391, 0x3A1, 32}, {0x3A3, 0x3AB, 32},
    {0x400, 0x40F, 80}, {0x410, 0x42F, 32}, {0x48A, 0x4BE, 1},
};

char32_t Lower(char32_t c) {
    for (const CaseRange& range : kCaseRanges) {
        if (range.HasCapital(c)) return c + range.offset;
    }
    return c;
}

char32_t Upper(char32_t c) {
    for (const CaseRange& range : kCaseRanges) {
        // The subtraction is unsigned, so a character below the offset wraps to a huge number and
        // misses the run. 'a' (0x61) less 32 is 0x41, a capital of the first run.
        if (range.HasCapital(c - range.offset)) return c - range.offset;
    }
    return c;
}

std::string Mapped(std::string_view text, char32_t (*map)(char32_t)) {
    std::string result;
    for (std::size_t offset = 0; offset < text.size();) AppendCharacter(result, map(NextCharacter(text, offset)));
    return result;
}

std::size_t Skip(std::string_view text, std::size_t offset, int characters) {
    for (; characters > 0 && offset < text.size(); --characters) NextCharacter(text, offset);
    return offset;
}

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    std::string digits = Trim(text);
    // from_chars accepts a minus but no plus, so one plus is dropped here. "+-5" keeps its plus
    // and therefore fails, as does "++5" on its second one.
    if (digits.starts_with('+') && !digits.starts_with("+-")) digits.erase(0, 1);
    T value{};
    const char* last = digits.data() + digits.size();
    const auto [end, error] = std::from_chars(digits.data(), last, value);
    // Refuses empty and overflowing input, leftovers as in "12abc", and the "inf" and "nan" that
    // from_chars reads for floating types.
    if (error != std::errc() || end != last || !std::isfinite(value)) return std::nullopt;
    return value;
}

/// The printable marks, in the order in which the invariant collation puts them: all of them before the digits.
constexpr std::u32string_view kMarksInOrder = U"_-,;:!?.'\"()[]{}@*/\\&#%`^+<=>|~$";

/// Where a character stands before its case is looked at: white space and controls, then marks, then digits, then letters
/// (by their lower case) and the rest by number.
std::uint32_t CollationWeight(char32_t c) {
    // The bands must not overlap: white space ends at 0x20, the 32 marks take 0x100 to 0x11F and
    // the digits 0x200 to 0x209. 'a' and 'A' both weigh 0x1061.
    constexpr std::uint32_t kMarks = 0x100, kDigits = 0x200, kOthers = 0x1000;
    if (c <= U' ') return c;
    if (const std::size_t mark = kMarksInOrder.find(c); mark != kMarksInOrder.npos)
        return kMarks + static_cast<std::uint32_t>(mark);
    if (c >= U'0' && c <= U'9') return kDigits + (c - U'0');
    return kOthers + Lower(c);
}

}  // namespace

// Needs `offset` below the text's size. The leading one bits of the first byte give the length of
// the sequence: 0xC3 0xA9 has two, so 0xC3 leaves 3, and 3 << 6 | 0x29 is 0xE9.
char32_t NextCharacter(std::string_view text, std::size_t& offset) {
    const auto lead = static_cast<unsigned char>(text[offset++]);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;
    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence is not consumed, so the next call reads it as a start
        // of its own and no good character is lost.
        if (offset == text.size() || (text[offset] & 0xC0) != 0x80) return kReplacement;
        character = character << 6 | (text[offset++] & 0x3F);
    }
    constexpr char32_t kSmallest[] = {0x80, 0x800, 0x10000};
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    // Refuses encodings longer than needed: 0xC0 0x80 decodes to 0, which is below 0x80. Here the
    // whole sequence has been stepped over and gives a single U+FFFD.
    return character < kSmallest[length - 2] || character > 0x10FFFF || surrogate ? kReplacement : character;
}

void AppendCharacter(std::string& text, char32_t character) {
    const int trailing = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
    constexpr char32_t kLeads[] = {0, 0xC0, 0xE0, 0xF0};
    text += static_cast<char>(kLeads[trailing] | character >> (6 * trailing));
    for (int i = trailing - 1; i >= 0; --i) text += static_cast<char>(0x80 | (character >> (6 * i) & 0x3F));
}

std::u32string ToUtf32(std::string_view text) {
    std::u32string characters;
    for (std::size_t offset = 0; offset < text.size();) characters += NextCharacter(text, offset);
    return characters;
}

std::string ToUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) AppendCharacter(text, character);
    return text;
}

int TextLength(std::string_view text) {
    int length = 0;
    for (std::size_t offset = 0; offset < text.size(); ++length) NextCharacter(text, offset);
    return length;
}

std::string Substring(std::string_view text, int start, int count) {
    const std::size_t first = Skip(text, 0, start);
    // Skip stops at the end of the text, so substr cannot throw, and a negative start counts as 0.
    // Substring("héllo", 1, 2) takes the three bytes from 1 to 3, "él".
    return std::string(text.substr(first, count < 0 ? text.npos : Skip(text, first, count) - first));
}

std::string ToLower(std::string_view text) {
    return Mapped(text, Lower);
}
std::string ToUpper(std::string_view text) {
    return Mapped(text, Upper);
}
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // Comparing sizes first is sound for valid text because both letters of each pair in
    // kCaseRanges take the same number of bytes.
    return a.size() == b.size() && (a == b || ToLower(a) == ToLower(b));
}
bool ContainsIgnoreCase(std::string_view text, std::string_view part) {
    return Contains(ToLower(text), ToLower(part));
}

// The order of the steps is the rule: weights, then length, then case, so "AB" comes before "abc",
// and "abc" before "ABC" only because nothing else differs. The final byte comparison separates
// malformed texts that decode alike, so 0 means identical bytes.
int CompareInvariant(std::string_view a, std::string_view b) {
    const std::u32string first = ToUtf32(a), second = ToUtf32(b);
    const std::size_t common = std::min(first.size(), second.size());
    for (std::size_t i = 0; i < common; ++i) {
        const std::uint32_t one = CollationWeight(first[i]), other = CollationWeight(second[i]);
        if (one != other) return one < other ? -1 : 1;
    }
    if (first.size() != second.size()) return first.size() < second.size() ? -1 : 1;
    for (std::size_t i = 0; i < common; ++i) {
        const bool isUpper = Lower(first[i]) != first[i], otherIsUpper = Lower(second[i]) != second[i];
        if (isUpper != otherIsUpper) return isUpper ? 1 : -1;
    }
    return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
}

std::string Trim(std::string_view text, std::string_view characters) {
    const std::size_t first = text.find_first_not_of(characters);
    if (first == text.npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(characters) + 1 - first));
}

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(kWhiteSpace) == text.npos;
}
std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    // An empty `from` leaves the text as it is, since Split then returns it in one piece. Inserted
    // text is not searched again.
    return Join(Split(text, from), to);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator, EmptyPieces empty) {
    std::vector<std::string> pieces;
    while (true) {
        const std::size_t end = separator.empty() ? text.npos : text.find(separator);
        const std::string_view piece = text.substr(0, end);
        // With Keep there is at least one piece, even for an empty text, and callers index the
        // first without a check. With Skip the result can be empty.
        if (!piece.empty() || empty == EmptyPieces::Keep) pieces.emplace_back(piece);
        if (end == text.npos) return pieces;
        text.remove_prefix(end + separator.size());
    }
}

std::vector<std::string> Split(std::string_view text, char separator, EmptyPieces empty) {
    return Split(text, std::string_view(&separator, 1), empty);
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}
std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return ParseNumber<std::int64_t>(text);
}
std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}
std::optional<double> ParseDouble(std::string_view text) {
    return ParseNumber<double>(text);
}

std::optional<bool> ParseBool(std::string_view text) {
    const std::string word = ToLower(Trim(text));
    if (word != "true" && word != "false") return std::nullopt;
    return word == "true";
}

}  // namespace Engine

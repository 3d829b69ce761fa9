/*
 * Covers text as people read it: counting and ordering characters, parsing and formatting numbers,
 * exact decimals, regular expressions and dates. Parsers return an empty result for bad input,
 * while impossible decimal arithmetic and a malformed pattern throw. Formatting does neither and
 * leaves in the text what it cannot fill.
 */
#include "engine/core/text.h"

#include <gtest/gtest.h>

#include "engine/core/date_time.h"
#include "engine/core/decimal.h"
#include "engine/core/regex.h"

namespace Engine {
namespace {

TEST(Text, CountsAndCutsCharacters) {
    // Characters are counted, not bytes: this text takes nine bytes in UTF-8.
    EXPECT_EQ(TextLength("Ёж €1"), 5);
    EXPECT_EQ(Substring("Ёж €1", 1, 3), "ж €");
    EXPECT_EQ(Substring("ab", 5), "");
    EXPECT_EQ(ToUpper("ёжé-zł"), "ЁЖÉ-ZŁ");
    // The overlong pair C0 80 and the cut-off E2 82 each become one replacement character.
    EXPECT_EQ(ToUtf32("\xC0\x80"
                      "a\xE2\x82"),
              U"\uFFFDa\uFFFD");
}

TEST(Text, OrdersAsTheInvariantCultureDoes) {
    // Each text comes before the next: case counts only between texts alike in all else, and marks come before digits, digits
    // before letters, which byte order would not give ("B" < "_" < "a").
    const std::vector<std::string_view> ordered = {"",   "_x",  "1",   "a",     "A",      "a_b",   "a1",   "aB",
                                                   "Ab", "ab_", "abc", "alpha", "app_id", "appid", "Zeta", "zeta2"};
    // Both directions are compared, since sorting needs swapped arguments to give the opposite
    // sign.
    for (std::size_t i = 0; i + 1 < ordered.size(); ++i) {
        EXPECT_LT(CompareInvariant(ordered[i], ordered[i + 1]), 0) << ordered[i] << " " << ordered[i + 1];
        EXPECT_GT(CompareInvariant(ordered[i + 1], ordered[i]), 0) << ordered[i + 1] << " " << ordered[i];
    }
    EXPECT_EQ(CompareInvariant("vid", "vid"), 0);
}

TEST(Text, ParsesOnlyWholeNumbers) {
    EXPECT_EQ(ParseInt(" +12 "), 12);
    EXPECT_EQ(ParseFloat("-1.5e2"), -150);
    // The last text is all digits but exceeds 32 bits.
    for (const char* text : {"", "12.0", "1x", "+-1", "3000000000"}) EXPECT_FALSE(ParseInt(text)) << text;
    EXPECT_FALSE(ParseFloat("nan"));
}

TEST(Format, WritesNumbersByPattern) {
    // The double nearest 2.675 lies slightly below it, so getting 2.68 means rounding the decimal
    // digits. Halves go away from zero here, -2.5 to -3, unlike in Decimal::Round. Hexadecimal
    // shows -1 as its 32-bit pattern, and a negative width pads on the right.
    const std::tuple<const char*, double, const char*> cases[] = {
        {"{0}", 0.1, "0.1"},        {"{0:00}", 7, "07"},        {"{0:0.00}", 2.675, "2.68"},
        {"{0:0.#}", 3.04, "3"},     {"{0:0.#}", 9.96, "10"},    {"{0:0}", -0.4, "0"},
        {"{0:0}", -2.5, "-3"},      {"{0:#0.00}", 0.5, "0.50"}, {"{0:N0}", 1234567, "1,234,567"},
        {"{0:F1}", 2, "2.0"},       {"{0:0%}", 0.25, "25%"},    {"{0:x2}", 10, "0a"},
        {"{0:X2}", -1, "FFFFFFFF"}, {"{0:D3}", 5, "005"},       {"[{0,3}|{0,-3}]", 5, "[  5|5  ]"},
    };
    for (auto [pattern, number, text] : cases) EXPECT_EQ(Format(pattern, number), text) << pattern;
}

TEST(Format, LeavesWhatItCannotFill) {
    // A number pattern has no effect on a text argument, and doubled braces print one brace around
    // the value.
    EXPECT_EQ(Format("{1} {0:00} {{{2}}} {3} {x} {", "a", true, 0.1f), "True a {0.1} {3} {x} {");
}

TEST(Decimal, IsExact) {
    // The float has to enter as 0.1, not as its widened binary value, for the sum to be exactly
    // 0.30.
    EXPECT_EQ(Decimal(0.1f) + Decimal(0.2), Decimal::Parse("0.30"));
    EXPECT_EQ((Decimal(-19.99) * 3).ToString(), "-59.97");
    EXPECT_EQ((Decimal(2) / 3).ToString(), "0.666666666667");
    // The product, 1.6e19, is beyond a signed 64-bit integer, so the arithmetic needs a wider
    // type.
    EXPECT_EQ((Decimal(4'000'000'000) * 4'000'000'000).ToString(), "16000000000000000000");
    EXPECT_EQ(Decimal(2.5).Round(), 2);
    EXPECT_EQ(Decimal(-2.1).Floor(), -3);
    EXPECT_EQ(Decimal().ToString(), "0");
}

TEST(Decimal, RefusesWhatItCannotHold) {
    for (const char* text : {"", ".", "1.2.3", "1e", "1e30", "abc"}) EXPECT_FALSE(Decimal::Parse(text)) << text;
    EXPECT_THROW(Decimal(1) / 0, std::domain_error);
    EXPECT_THROW(Decimal(INT64_MAX) * INT64_MAX, std::overflow_error);
}

TEST(Regex, MatchesNamedGroupsAndEmptyPositions) {
    // Both alternatives name their group n, and the one that took part in the match supplies it.
    EXPECT_EQ(Regex(R"((?<n>a)x|(?<n>\w+)_)").Match("- жук_")->Group("n"), "жук");
    // The matches are empty, so the search must step on by a character after each one or it would
    // never end.
    EXPECT_EQ(Regex("(?=[A-ZЖ])|$").Replace("aBЖ", "-"), "a-B-Ж-");
    // Plain backtracking would try about 2^59 ways to split the 60 letters before giving up.
    EXPECT_FALSE(Regex("^(a+)+$").IsMatch(std::string(60, 'a') + "!"));
    EXPECT_THROW(Regex("("), std::invalid_argument);
}

TEST(DateTime, ReadsCalendarFields) {
    // The large number is midnight on 29 February 2000, a Tuesday, which is day 2 counting from
    // Sunday as 0.
    const DateTime leapDay = DateTime::Utc(951'782'400 + 13 * 3600 + 5.042);
    EXPECT_EQ(leapDay.ToString("dd.MM.yyyy HH hh:mm:ss.fff zzz"), "29.02.2000 13 01:00:05.042 +00:00");
    EXPECT_EQ(leapDay.DayOfWeek(), 2);
    // Half a second before 1970 must survive the trip through local time.
    EXPECT_DOUBLE_EQ(DateTime::Local(-0.5).ToUnix(), -0.5);
}

}  // namespace
}  // namespace Engine

/*
 * Compares the results of the duration, day, amount and list helpers with written-out values. The
 * fixture installs ShortWords as the localizer in its constructor, so the texts hold short unit
 * letters and day forms instead of translated words. Text cases go through ExpectTexts as pairs of
 * result and expectation; the results are worked out while the list is built, with the localizer
 * already in place.
 */
#include "game/ui_framework/tools/kel_format.h"
#include "game/ui_framework/tools/kel_layout.h"
#include "game/ui_framework/tools/kel_lists.h"
#include "support/ui_fixture.h"

namespace Orv::KelTools {
namespace {

using testing::ElementsAre;

/// Days are "d1", "d2" and "d3" by their form.
struct ShortWords final : KelLocalizer {
    // A key outside the days gives its fourth character in lower case, the one after a
    // three-character prefix such as "UI_".
    std::optional<std::string> TryLocalize(std::string_view key) const override {
        return key.starts_with("UI_Day_") ? fmt::format("d{}", key.back()) : ToLower(key.substr(3, 1));
    }
    std::string LocalizeDefault(std::string_view key) const override { return *TryLocalize(key); }
};

class KelToolsTest : public Testing::UiTest {
protected:
    KelToolsTest() { KelGUI::SetLocalizer(&words); }

    static void ExpectTexts(std::initializer_list<std::pair<std::string, std::string>> cases) {
        for (const auto& [written, expected] : cases) EXPECT_EQ(written, expected);
    }

    ShortWords words;
};

TEST_F(KelToolsTest, DurationsKeepTheirLargestUnits) {
    // 3725 seconds are 1 h 2 min 5 s, and 90061 are one day, hour, minute and second (86400 + 3600
    // + 60 + 1). A text that ends before the seconds keeps the blank after its last unit, as in
    // "1h ".
    ExpectTexts({
        {GetTimeString(-1, 2), "<0"},
        {GetTimeString(0, 1, false, true), ""},
        {GetTimeString(0, 2), "0s"},
        {GetTimeString(5, 2, false, true), "0m 5s"},
        {GetTimeString(3725, 1), "1h "},
        {GetTimeString(3725, 2, true, false, false, true), "1h. 2m. "},
        {GetTimeString(3725, 3, false, false, true), "01h 02m 05s"},
        {GetTimeString(3605, 3), "1h 0m 5s"},
        {GetTimeString(86400, 2), "1d1 0h "},
        {GetTimeString(90061, 3, true), "1d 1h 1m "},
        {GetTimeString(5, 4, false, true), "0d3 0h 0m 5s"},
        {GetTimeString(3605, 5), "1h 5s"},
        {GetTimeString(3600, 5, false, true), "1h 0s"},
        {GetTimeString(3600, 6), ""},
        {GetTimeString(100000, 1, false, false, false, false, true), "100000s"},
        {GetDigitTimeString(3725, 4, true, true), "0:01:02:05"},
        {GetDigitTimeString(3725, 2, true, true), "01:02:"},
        {GetDigitTimeString(125, 3), "2:5"},
        {GetDigitTimeString(90061, 4, true, true, true), "1 d1. 01:01:01"},
    });
}

TEST_F(KelToolsTest, DaysTakeTheFormOfTheirLastDigitButElevenToFourteen) {
    // The exception holds for 11 and 14 but not with hundreds in front: 111 takes d1 and 112 takes
    // d2, by their last digits.
    const std::pair<int, const char*> cases[] = {{0, "d3"},   {1, "d1"},   {4, "d2"},   {5, "d3"},   {11, "d3"},
                                                 {14, "d3"},  {21, "d1"},  {101, "d1"}, {111, "d1"}, {112, "d2"},
                                                 {114, "d2"}, {115, "d3"}, {122, "d2"}};
    for (const auto& [days, word] : cases) EXPECT_EQ(GetLocatizedDays(days, false, true), word) << days;
    EXPECT_EQ(GetLocatizedDays(2 * 86400 + 5, true), "2 d2");
}

TEST_F(KelToolsTest, AmountsAreGroupedOrShortened) {
    // Shortened amounts are cut, not rounded: 999999 becomes 999.9k and -1250 becomes -1.2k.
    // ColorText leaves the 9 inside the tag alone.
    ExpectTexts({
        {CurrencyFormat(1234567), "1 234 567"},
        {CurrencyFormat(123456), "123 456"},
        {CurrencyFormat(0), "0"},
        {CurrencyFormat(999, true), "999"},
        {CurrencyFormat(1050, true), "1k"},
        {CurrencyFormat(999999, true), "999.9k"},
        {CurrencyFormat(-100, true), "-100"},
        {CurrencyFormat(-1250, true), "-1.2k"},
        {GetShortenedCurrency(123456), "123456"},
        {GetShortenedCurrency(12345678), "12345k"},
        {GetShortenedCurrency(123456789), "123m"},
        {GetShortenedCurrency(123456789012), "123456m"},
        {ToDottedString(1234567), "1.234.567"},
        {GetRomanNumber(49), "XLIX"},
        {GetRomanNumber(123), "III"},
        {ColorText("<size=9>1,5 x2", Color::Red()), "<size=9><color=#ff0000>1,5</color> x<color=#ff0000>2</color>"},
    });
}

TEST_F(KelToolsTest, ListsEnumerationsAndMeasuresKeepTheirBounds) {
    const std::vector list{7, 8, 9};
    // Five are drawn from three: the first three hold each element once in some order, and the two
    // beyond repeat the list's first.
    const std::vector drawn = GetRandomElements(list, 5);
    EXPECT_THAT(SubList(drawn, 0, 3), testing::UnorderedElementsAreArray(list));
    EXPECT_THAT(SubList(drawn, 3), ElementsAre(7, 7));
    EXPECT_EQ(EnumMath<KelKeys>(0, -3), 5);
    EXPECT_EQ(EnumMath(KelKeys::Esc, -3), KelKeys::Down);
    // Items of 100 with gaps of 20 lie 120 apart around zero: two at -60 and 60, three at -120, 0
    // and 120.
    EXPECT_EQ(GetCenteredItemsPosition(2, 0, 100, 20), -60);
    EXPECT_EQ(GetCenteredItemsPosition(3, 2, 100, 20), 120);

    // Starting at 9 with a limit of 10, the first 5 is heard as asked for although the value gains
    // just 1. The second 5 moves nothing and is not heard, and -3 leads to 7.
    KelMeasure measure{0, 10, 9};
    std::vector<int> changes;
    measure.OnChanged.Subscribe(words, [&](int change) { changes.push_back(change); });
    ((measure += 5) += 5) -= 3;
    EXPECT_EQ(measure.current, 7);
    EXPECT_THAT(changes, ElementsAre(5, -3));
}

}  // namespace
}  // namespace Orv::KelTools

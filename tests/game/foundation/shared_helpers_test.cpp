/*
 * Checks countdown texts, the order in which bot names are handed out, and list shuffling. Each
 * test launches the game before it uses these helpers, since bot names are built with the main
 * data that the running game provides.
 */
#include "game/contracts/bots/bot_names.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/foundation/helpers/random_helpers.h"
#include "game/game_data/localization/localizer.h"
#include "game/game_data/localization/timer_text.h"
#include "support/link_fixture.h"

namespace Orv {
namespace {

using SharedHelpersTest = Testing::LinkTest;

TEST_F(SharedHelpersTest, ATimerShowsItsTwoLargestUnits) {
    Launch();
    Localizer::SetLanguage(Localizer::LocalizationLanguage::English);
    // 90061 seconds are 1 day, 1 hour, 1 minute and 1 second, of which the first two units are
    // shown. Trimming drops a zero second unit, so 86400 gives "1 d", but zero itself still shows
    // "0 m".
    const std::tuple<int, bool, std::string> cases[] = {{90061, false, "1d 1h"}, {3725, false, "1h 2m"},  {59, false, "0m 59s"},
                                                        {86400, true, "1 d"},    {3661, true, "1 h 1 m"}, {0, true, "0 m"}};
    for (const auto& [seconds, isTrimmed, text] : cases) EXPECT_EQ(GetTimerString(seconds, isTrimmed), text);
}

TEST_F(SharedHelpersTest, BotNamesComeInTurnAndEndAtABrokenEntry) {
    Launch();
    // The third entry has no country code, so reading stops with an error and keeps A and B. The
    // third request then wraps round to A.
    const JsonPrefs answer(
        R"({"bots": {"names": [{"name": "A", "countryCode": "x"}, {"name": "B", "countryCode": "x"}, {"name": "C"}]}})");
    BotNames names(answer, Get<IMainData>());
    EXPECT_TRUE(log.TakeErrors("Error while parsing separate bot name"));
    for (const char* expected : {"A", "B", "A"}) EXPECT_EQ(names.GetName(true).name, expected);
}

TEST_F(SharedHelpersTest, BotNamesAreShuffledFromTheFirstEachWithOneFromItselfToTheEnd) {
    Launch();
    const JsonPrefs answer(R"({"bots": {"names": [{"name": "A", "countryCode": "x"}, {"name": "B", "countryCode": "x"},
        {"name": "C", "countryCode": "x"}, {"name": "D", "countryCode": "x"}, {"name": "E", "countryCode": "x"}]}})");
    std::vector<std::string> expected{"A", "B", "C", "D", "E"};
    Random draws = Random::Logic();
    // Replays the shuffle with an equal generator, so both must draw equally often and in the same
    // order. The upper bound 5 is exclusive, and the last place needs no draw.
    for (int index = 0; index + 1 < std::ssize(expected); ++index) {
        std::swap(expected[static_cast<std::size_t>(index)], expected[static_cast<std::size_t>(draws.Range(index, 5))]);
    }

    BotNames names(answer, Get<IMainData>());
    for (const std::string& name : expected) EXPECT_EQ(names.GetName(true).name, name);

    std::vector<int> none;
    std::vector<int> one{7};
    ListExtensions::Shuffle(none);
    ListExtensions::Shuffle(one);
    EXPECT_THAT(one, testing::ElementsAre(7));
}

}  // namespace
}  // namespace Orv

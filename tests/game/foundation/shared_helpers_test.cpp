#include "game/contracts/bots/bot_names.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/game_data/localization/localizer.h"
#include "game/game_data/localization/timer_text.h"
#include "support/link_fixture.h"

namespace Orv {
namespace {

using SharedHelpersTest = Testing::LinkTest;

TEST_F(SharedHelpersTest, ATimerShowsItsTwoLargestUnits) {
    Launch();
    Localizer::SetLanguage(Localizer::LocalizationLanguage::English);
    const std::tuple<int, bool, std::string> cases[] = {{90061, false, "1d 1h"}, {3725, false, "1h 2m"},  {59, false, "0m 59s"},
                                                        {86400, true, "1 d"},    {3661, true, "1 h 1 m"}, {0, true, "0 m"}};
    for (const auto& [seconds, isTrimmed, text] : cases) EXPECT_EQ(GetTimerString(seconds, isTrimmed), text);
}

TEST_F(SharedHelpersTest, BotNamesComeInTurnAndEndAtABrokenEntry) {
    Launch();
    const JsonPrefs answer(
        R"({"bots": {"names": [{"name": "A", "countryCode": "x"}, {"name": "B", "countryCode": "x"}, {"name": "C"}]}})");
    BotNames names(answer, Get<IMainData>());
    EXPECT_TRUE(log.TakeErrors("Error while parsing separate bot name"));
    for (const char* expected : {"A", "B", "A"}) EXPECT_EQ(names.GetName(true).name, expected);
}

}  // namespace
}  // namespace Orv

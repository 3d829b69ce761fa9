/*
 * Sends a summary message through a parameter bag and back, and compares every section, once with
 * all of them filled and once for a default message.
 */
#include "game/game_data/start_up/summary_data_message.h"

#include <gtest/gtest.h>

#include "game/contracts/game_data/kinds.h"
#include "game/foundation/json/json_prefs.h"

namespace Orv {
namespace {

// The catalogue tells the two sections apart by their order, and the chains' reader keeps the bag's tree after the
// message that made it is gone.
TEST(SummaryDataMessage, ComesBackWholeAndItsChainsOutliveTheMessage) {
    // Declared outside the block so that it outlives the message. Every check after the block
    // therefore reads from the bag alone.
    Parameters bag;
    {
        const SummaryDataMessage sent{.tanksSlots = *Json::Parse(R"({"startAmount": 3})"),
                                      .dailyBonus = *Json::Parse(R"([{"day": 1}])"),
                                      .socialReward = {CurrencyType::Gold, 20},
                                      .dailyChainActions = Json::Parse(R"({"dailyChainRewards": {"1": {}}})")};
        bag = sent.ToParameters();
    }
    EXPECT_EQ(bag.Get<ServerDataType>(), ServerDataType::SummaryData);
    ASSERT_NE(bag.Find<JsonPrefs>(), nullptr);
    // The chains sit in the tree under "DailyChainActions", and the slashes lead down through the
    // nested objects to chain "1".
    EXPECT_TRUE(bag.Find<JsonPrefs>()->Contains("DailyChainActions/dailyChainRewards/1"));

    const SummaryDataMessage read = SummaryDataMessage::FromParameters(bag);
    EXPECT_EQ(read.tanksSlots, Json::Parse(R"({"startAmount": 3})"));
    EXPECT_EQ(read.dailyBonus, Json::Parse(R"([{"day": 1}])"));
    EXPECT_EQ(read.socialReward, (CurrencyValue{CurrencyType::Gold, 20}));
    EXPECT_EQ(read.dailyChainActions, Json::Parse(R"({"dailyChainRewards": {"1": {}}})"));

    // Missing chains must come back as no value, not as an empty object. The bag still carries a
    // tree then, just without that section.
    const SummaryDataMessage bare = SummaryDataMessage::FromParameters(SummaryDataMessage{}.ToParameters());
    EXPECT_EQ(bare.dailyChainActions, std::nullopt);
    EXPECT_FALSE(SummaryDataMessage{}.ToParameters().Find<JsonPrefs>()->Contains("DailyChainActions"));
}

}  // namespace
}  // namespace Orv

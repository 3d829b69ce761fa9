/*
 * Packs a profile message into the untyped bag that travels on the bus, unpacks it and compares
 * the two. Parts that were not set must come back as absent, and readers that pick values by type
 * must meet the right one first.
 */
#include "game/profile/profile_data_message.h"

#include <gtest/gtest.h>

#include "game/contracts/game_data/kinds.h"
#include "game/foundation/json/json_prefs.h"

namespace Orv {
namespace {

// The bus's readers ask for the n-th value of a type, and the profile reads a null as an absent part.
TEST(ProfileDataMessage, ComesBackWholeFromItsBagAndTheBusReadersFindTheirValues) {
    const ProfileDataMessage sent{.units = Json::Parse(R"({"7": {"id": 7}})"),
                                  .presets = Json::Parse(R"([{"id": 3}])"),
                                  .weeklyAwards = Json::Parse(R"({"1": 50})"),
                                  .dailyChainActions = Json::Parse(R"({"step": 2})"),
                                  .dailyBonusIndex = 4,
                                  .dailyBonusIsObtained = true,
                                  .currentVehicle = 9,
                                  .blocId = 1};
    const Parameters bag = sent.ToParameters();
    EXPECT_EQ(bag.Get<ServerDataType>(), ServerDataType::ProfileData);
    // The message holds several ints, 4, 9 and 1, and a reader asking for an int gets the first.
    // The bonus index therefore has to come before the vehicle and the bloc in the bag.
    EXPECT_EQ(bag.Get<int>(), 4);
    EXPECT_TRUE(bag.Get<bool>());
    ASSERT_NE(bag.Find<JsonPrefs>(), nullptr);
    EXPECT_EQ(bag.Find<JsonPrefs>()->ValueInt("PlayerDailyChainActions/step", 0), 2);

    const ProfileDataMessage read = ProfileDataMessage::FromParameters(bag);
    EXPECT_EQ(read.units, sent.units);
    // The co-units were left unset when the message was made, so they must come back absent and
    // not as an empty document.
    EXPECT_EQ(read.coUnits, std::nullopt);
    EXPECT_EQ(read.presets, sent.presets);
    EXPECT_EQ(read.weeklyAwards, sent.weeklyAwards);
    EXPECT_EQ(read.dailyChainActions, sent.dailyChainActions);
    EXPECT_EQ(read.dailyBonusIndex, 4);
    EXPECT_TRUE(read.dailyBonusIsObtained);
    EXPECT_EQ(read.currentVehicle, 9);
    EXPECT_EQ(read.blocId, 1);

    // A bag with just three values is accepted too: its int becomes the bonus index, and the bloc
    // falls back to the value for none.
    const ProfileDataMessage bare = ProfileDataMessage::FromParameters({ServerDataType::ProfileData, 2, true});
    EXPECT_EQ(bare.units, std::nullopt);
    EXPECT_EQ(bare.dailyBonusIndex, 2);
    EXPECT_EQ(bare.blocId, ProfileState::kNoBloc);
}

}  // namespace
}  // namespace Orv

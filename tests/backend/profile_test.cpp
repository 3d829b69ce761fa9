/*
 * Drives the profile requests of one player, from saves and names to bonuses, level awards and
 * tasks, and checks what the server then holds. Most checks read the stored profile again after a
 * request instead of trusting its answer, and compare balances before and after. Time passes only
 * where a test moves the fixture's clock.
 */
#include "support/backend_fixture.h"

namespace Backend {
namespace {

constexpr double kDay = 86'400;

class ServerProfile : public BackendTest {
protected:
    // Sends the name that the server already holds, so that a save never asks for another one. A
    // lastTimestamp of 0 stands for a game that has not loaded yet; the default of 1 makes it a
    // later save.
    Json Save(const std::string& data, const std::string& lastTimestamp = "1") {
        const std::string name = client.Stored().profile["NickName"].AsString();
        return client.Post("/player/save", {{"data", data}, {"lastTimestamp", lastTimestamp}, {"nickName", name}})["profile"];
    }

    std::int64_t Stored(std::string_view key) { return client.Stored().profile[key].AsInt64(); }
};

TEST_F(ServerProfile, TheFirstSaveOnlyLoadsAndNoSaveSetsMoney) {
    const Json first = Save(R"({"Gold": 0, "GameMode": 0, "LaunchesCount": 9})", "0");
    // The answer is dated a year behind the clock, 31,536,000 seconds.
    EXPECT_EQ(first["timestamp"].AsDouble(), now - 365 * kDay);
    EXPECT_EQ(first["data"]["GameMode"], 2);
    EXPECT_EQ(first["data"]["DailyTasks"]["tasks"].Size(), 3u);

    const Json second =
        Save(R"({"Gold": 9999, "LaunchesCount": 4, "OverallBattleStatisticsJson": "{\"BattlesCount\": 7}"})")["data"];
    // The 9999 that the save claimed is dropped, while the launch count beside it is taken. The
    // statistics go in as a string of JSON and come back as an object, under a key without the
    // Json ending.
    EXPECT_EQ(second["Gold"], 50);
    EXPECT_EQ(second["LaunchesCount"], 4);
    EXPECT_EQ(second["OverallBattleStatistics"]["BattlesCount"], 7);
}

TEST_F(ServerProfile, KeepsTheInstallsConversionDataOnceAndThenStopsTheClientSendingIt) {
    EXPECT_TRUE(client.Stored().profile["SendConversionAllowed"].AsBool());
    const Json answer = client.Post("/appsflyer/conversion", {{"conversionData", R"({"af_status":"Organic"})"}});
    EXPECT_EQ(answer["profileChanges"]["SendConversionAllowed"], false);
    // A different value, so that overwriting the first would show in the ledger.
    client.Post("/appsflyer/conversion", {{"conversionData", R"({"af_status":"Other"})"}});
    EXPECT_EQ(client.Stored().ledger["conversionData"], R"({"af_status":"Organic"})");
    EXPECT_FALSE(client.Stored().profile["SendConversionAllowed"].AsBool());
}

TEST_F(ServerProfile, ANameIsMendedForFreeOnceBeforeTheSideIsChosenAndThenEachChangeCosts) {
    // Three letters are too few, where the four of Rook pass below. The last two names hide a
    // character that turns the direction of the text (U+202E) or has no width (U+200B), and could
    // pass for another player's name on the screen.
    for (const char* unfit : {"abc", " Rook", "<b>Rook</b>", "a name that is much too long", "Ro\u202Eok", "Ro\u200Bok"}) {
        EXPECT_EQ(client.Refusal("/player/nickname", {{"nick", unfit}}), Error::InvalidNickname) << unfit;
    }
    // Naming, then going back once from the sides to mend the name, is free; a player who never chooses a side renamed for
    // nothing 38 times in 600 requests. The same name again changes nothing.
    const std::pair<const char*, int> beforeTheSide[] = {{"Rook", 50}, {"Raven", 50}, {"Raven", 50}, {"Rook", 40}, {"Wren", 30}};
    // From 50 gold, Rook and the first Raven are free and the second Raven changes nothing; going
    // back to Rook costs 10 although he bore it before, and Wren 10 more.
    for (const auto& [name, gold] : beforeTheSide) {
        EXPECT_EQ(client.Refusal("/player/nickname", {{"nick", name}}), std::nullopt) << name;
        EXPECT_EQ(Stored("Gold"), gold) << name;
    }
    client.Post("/player/faction", {{"blocId", "1"}});
    // Keeping Wren is still free after the choice of a side; three changes at 10 each then use up
    // the last 30.
    for (const auto& [name, gold] : {std::pair{"Wren", 30}, {"Hawk", 20}, {"Kite", 10}, {"Lark", 0}}) {
        EXPECT_EQ(client.Refusal("/player/nickname", {{"nick", name}}), std::nullopt);
        EXPECT_EQ(Stored("Gold"), gold) << name;
    }
    EXPECT_NE(client.Refusal("/player/nickname", {{"nick", "Swift"}}), std::nullopt) << "no gold left to pay with";
}

TEST_F(ServerProfile, TheDailyBonusPaysOnceADayAndStartsOverAfterAGap) {
    // The waits add up, so the visits fall on days 0, 0, 1 and 4: the second is too early, the
    // third continues the row and pays double, and the fourth comes after missed days and pays the
    // first sum again.
    const std::pair<double, int> visits[] = {{0, 500}, {0, 0}, {kDay, 1000}, {3 * kDay, 500}};
    for (const auto& [wait, paid] : visits) {
        now += wait;
        const std::int64_t before = Stored("Silver");
        client.Post("/player/dailyBonus");
        EXPECT_EQ(Stored("Silver") - before, paid) << wait;
    }
}

TEST_F(ServerProfile, EachLevelPaysOnce) {
    client.Edit([](Player& player) { player.profile["Experience"] = 915; });
    // Four requests for two awards: the sums below hold 500 and 1,000 silver, 3 and 6 gold, and
    // nothing for the requests left over.
    for (int request = 0; request < 4; ++request) client.Post("/player/levelAward");
    EXPECT_EQ(Stored("LastLevelUpAward"), 3);
    EXPECT_EQ(Stored("Silver"), 5000 + 500 + 1000);
    EXPECT_EQ(Stored("Gold"), 50 + 3 + 6);
}

TEST_F(ServerProfile, ADoneTasksExperienceCountsTowardsTheRankAndIsPaidOnce) {
    // Today's tasks are dealt already.
    client.Post("/player/dailyBonus");
    // Brings the first task's progress up to its amount and fixes its reward, so that the sums
    // below do not depend on which task was dealt.
    client.Edit([](Player& player) {
        Json& task = player.profile["DailyTasks"]["tasks"]["0"];
        task["progress"] = task["amount"];
        task["reward"]["prices"] =
            Json::Parse(R"([{"currency": "Silver", "value": 600}, {"currency": "Exp", "value": 100}])").value();
    });
    // Read only now, because the daily bonus above has already paid silver.
    const std::int64_t silver = Stored("Silver");
    const std::int64_t experience = Stored("Experience");
    const std::int64_t points = Stored("ExperiencePoints");
    const Json answer = client.Post("/player/task", {{"slot", "0"}});
    // The reward's one Exp entry of 100 raises both Experience and ExperiencePoints.
    EXPECT_EQ(answer["profileChanges"]["Experience"].AsInt64(), experience + 100);
    EXPECT_EQ(Stored("ExperiencePoints"), points + 100);
    EXPECT_EQ(Stored("Silver"), silver + 600);
    EXPECT_TRUE(client.Stored().profile["DailyTasks"]["tasks"]["0"]["isRewardReceived"].AsBool());
}

}  // namespace
}  // namespace Backend

/*
 * Fights battles through the server's battle requests and checks what they pay, store and refuse.
 * Every test begins with a battle already started by a player without money, whose profile is set
 * so that awards, ammunition and daily tasks can be read off exactly. Reports carry lists of
 * events, and the end of the battle turns them into silver, experience, rating and spent
 * ammunition.
 */
#include "support/backend_fixture.h"

namespace Backend {
namespace {

constexpr int kVictory = 2;
constexpr int kDefeat = 3;

Json Parsed(std::string_view text) {
    return Json::Parse(text).value();
}

const Json kHit = Parsed(R"({"type": 2, "time": 5, "unitId": 1, "consumableId": 1, "damage": 100.0})");
const Json kKill = Parsed(R"({"type": 7, "time": 6, "unitId": 1})");
const Json kShot = Parsed(R"({"type": 1, "time": 7, "unitId": 1, "coUnitId": 10000, "consumableId": 1})");

class Battles : public BackendTest {
protected:
    Battles() {
        client.Edit([](Player& player) {
            // The tasks cover three cases: a count that grows from battle to battle, one that
            // counts within a single battle, and one that is already complete.
            player.profile = Parsed(R"({"Silver": 0, "Gold": 0, "Experience": 0, "ExperiencePoints": 0, "Zerez": {"1": {}},
                "CoUnits": {"10000": {"consumables": [{"id": 1, "count": 90, "autoRefill": true}]}},
                "DailyTasks": {"tasks": {"0": {"action": "Kill", "progress": 2, "amount": 9},
                                         "1": {"action": "Kill", "condition": "OneBattle", "progress": 2, "amount": 9},
                                         "2": {"action": "Win", "progress": 1, "amount": 1}}}})");
        });
        started = client.Post("/battle/start", {{"json", R"({"room": {"name": "room-1"}})"}});
    }

    FormFields Report(const Json& json) { return {{"battleId", started["battleId"].Dump()}, {"json", json.Dump()}}; }
    /// Five minutes after the start, of which the player's client counts `seconds` in the battle.
    Json End(int outcome, const Json& events, int seconds = 300) {
        // Each call moves the clock, so a repeated end comes ten minutes after the start and must
        // still get the first answer.
        now += 300;
        FormFields report = Report(Json::Object({{"battleResult", outcome}, {"events", events}}));
        report.push_back({"timeInBattle", std::to_string(seconds)});
        return client.Post("/battle/end", report)["result"];
    }

    Json started;
};

TEST_F(Battles, StartGivesMoreBotNamesThanPlaces) {
    EXPECT_GT(started["bots"]["names"].Size(), 10u);
}

TEST_F(Battles, ChatAnswersWithTheLineThatItStored) {
    const auto line = [&](std::string text, std::string battle) {
        return FormFields{{"battleId", battle}, {"team", "1"}, {"message", text}};
    };
    const std::string id = started["battleId"].Dump();
    client.Post("/battle/chat", line("first", id));
    const Json last = client.Post("/battle/chat", line(" it's second ", id))["messages"].Items().back();
    EXPECT_EQ(last["message"].AsString(), "it's second");
    EXPECT_EQ(last["team"].AsInt(), 1);
    // The text is trimmed before it is stored, so a line of spaces alone is empty.
    EXPECT_EQ(client.Refusal("/battle/chat", line("  ", id)), Error::InvalidChatMessage);
    EXPECT_EQ(client.Refusal("/battle/chat", line("hello", "77")), Error::BattleNotFound);
}

TEST_F(Battles, PaysOnceThoughABatchAndTheEndAreRepeated) {
    client.Post("/battle/events", Report(Json::Array({kHit})));
    // The second batch repeats the hit and the end repeats both events, yet each is paid for once.
    client.Post("/battle/events", Report(Json::Array({kHit, kKill})));
    const Json result = End(kVictory, Json::Array({kHit, kKill}));
    EXPECT_EQ(End(kVictory, Json::Array({kHit, kKill})), result);

    // Silver: (100 x 0.6 + 100 + 500) x 1.5; experience: (100 x 0.15 + 25 + 120) x 1.5.
    const Json profile = client.Stored().profile;
    EXPECT_EQ(result["award"], Parsed(R"([{"currency": "Silver", "value": 990}, {"currency": "Exp", "value": 240}])"));
    EXPECT_EQ(result["rating"].AsInt(), 22);
    EXPECT_EQ(profile["Silver"].AsInt(), 990);
    EXPECT_EQ(profile["Experience"].AsInt(), 240);
    EXPECT_EQ(profile["Zerez"]["1"], Parsed(R"({"battlesCount": 1, "battlesKills": 1})"));
    // One kill takes the first task from 2 to 3. The second keeps its 2, as this battle alone
    // gives only 1, and the finished third stays at its amount of 1 despite the victory.
    for (const auto& [slot, progress] : {std::pair{"0", 3}, {"1", 2}, {"2", 1}}) {
        EXPECT_EQ(profile["DailyTasks"]["tasks"][slot]["progress"].AsInt(), progress) << slot;
    }
}

TEST_F(Battles, RefillsAmmunitionFromTheAward) {
    // Equal events within one list all count: 60 shots leave 30 of 90, and buying 60 back costs 20
    // silver, one for three shots. The victory alone pays 500 x 1.5 = 750.
    const Json result = End(kVictory, Json::ItemList(60, kShot));
    EXPECT_EQ(result["spend"]["ammo"], Parsed(R"([{"currency": "Silver", "value": 20}])"));
    EXPECT_EQ(client.Stored().profile["Silver"].AsInt(), 750 - 20);
    EXPECT_EQ(client.Stored().profile["CoUnits"]["10000"]["consumables"][0]["count"].AsInt(), 90);
}

TEST_F(Battles, QuittingAtOnceEarnsNothingAndWhatCannotBeRefilledIsGone) {
    // No time in the battle means no award, and with 0 silver the refill is not bought: 90 - 60 =
    // 30 remain.
    EXPECT_EQ(End(kDefeat, Json::ItemList(60, kShot), 0)["rating"].AsInt(), 0);
    EXPECT_EQ(client.Stored().profile["Silver"].AsInt(), 0);
    EXPECT_EQ(client.Stored().profile["CoUnits"]["10000"]["consumables"][0]["count"].AsInt(), 30);
}

TEST_F(Battles, RefusesAnotherPlayersBattle) {
    // The battle's id is a real one, but a new client on the same server is another player.
    EXPECT_EQ(TestClient(server).Refusal("/battle/end", Report(Json::Object())), Error::BattleNotFound);
}

}  // namespace
}  // namespace Backend

/*
 * Plays one week of a clan tournament and closes it by hand, then checks prizes, notices and
 * standings. The fixture founds the clan, lets the second player in and has both fight before a
 * test begins, so that closing the week has results to pay. Week awards are paid at the closing
 * itself, while a league prize waits in a notice until the player claims it. Tests that read the
 * previous week must first move the clock on by seven days.
 */
#include "backend/rules/tournament.h"

#include "backend/rules/clan.h"
#include "backend/rules/wallet.h"
#include "support/backend_fixture.h"

namespace Backend {
namespace {

/// Two fighters of the clan "Owls" and a third player who fought no battle this week.
class Tournament : public BackendTest {
protected:
    Tournament() {
        for (TestClient* each : {&client, &second, &third}) {
            each->Edit([](Player& player) { player.profile["Experience"] = 20'000, player.profile["Silver"] = 30'000; });
        }
        server.Post("/public/clan/found", EncodeForm({{"token", client.token}, {"name", "Owls"}}), "");
        // The clan just founded is the first on this new server, hence id 1.
        second.Post("/clan/apply", {{"clanId", "1"}});
        client.Post("/clan/accept", {{"playerId", std::to_string(second.Stored().id)}});
        // Three kills against one put the client ahead of the second player in the week's places.
        Fight(client, 3);
        Fight(second, 1);
    }

    /// A battle that lasts as long as it says.
    void Fight(TestClient& who, int kills) {
        std::string events;
        // Joins the events with commas, none before the first, so that the JSON list stays valid
        // for no kills as well as for several.
        for (int i = 0; i < kills; ++i) events += std::string(i ? "," : "") + R"({"type": 7, "unitId": 1})";
        const Json battle = who.Post("/battle/start", {{"json", R"({"room": {"name": "a"}})"}});
        // The clock moves between start and end by the same 200 seconds that the report claims.
        now += 200;
        who.Post("/battle/end", {{"battleId", battle["battleId"].Dump()},
                                 {"timeInBattle", "200"},
                                 {"json", R"({"battleResult": 2, "events": [)" + events + "]}"}});
    }

    // Closes the week within a call of the third player, who has no part in it, and without moving
    // the clock. The winners are thus paid by somebody else's request.
    void Settle() {
        server.Run("", EncodeForm({{"token", third.token}}), [](Call& call) { SettleWeek(call, 0); });
    }

    static Json Notice(TestClient& who) { return who.Stored().profile["ClanNotification"][0]; }

    TestClient second{server};
    TestClient third{server};
};

TEST_F(Tournament, AClosedWeekPaysItsPlacesOnceAndTellsThemOnce) {
    const std::int64_t gold = Balance(client.Stored(), "Gold");
    const std::int64_t silver = Balance(client.Stored(), "Silver");
    Settle();
    // Closing again must change nothing: a second payment would give 420 gold instead of 210.
    Settle();
    EXPECT_EQ(Balance(client.Stored(), "Gold"), gold + 150 + 60);
    EXPECT_EQ(Balance(client.Stored(), "Silver"), silver + 8000);
    EXPECT_EQ(second.Stored().profile["weeklyAwards"]["world"]["place"], 2);
    // No battle, no place: the field is absent, not empty.
    EXPECT_FALSE(third.Stored().profile.Contains("weeklyAwards"));

    const Json told = client.Post("/player/save")["profile"]["data"]["weeklyAwards"];
    EXPECT_EQ(told["region"]["price"]["value"], 8000);
    EXPECT_EQ(told["world"]["name"], "UI_RatingArea_World");
    // The first save told the awards and used them up.
    EXPECT_FALSE(client.Post("/player/save")["profile"]["data"].Contains("weeklyAwards"));
}

TEST_F(Tournament, ALeagueNoticeIsPaidOnceAndKeepsTheClosedStandings) {
    Settle();
    const Json notice = Notice(second);
    ASSERT_EQ(notice["Event"], "league");
    EXPECT_EQ(notice["league"], kLowestLeague);
    EXPECT_EQ(notice["place"], 1);
    EXPECT_TRUE(notice["victory"].AsBool());

    const Money prize = Money::From(notice["award"]);
    // With a prize of 0 the balance check below would pass even if nothing were paid.
    ASSERT_GT(prize.amount, 0);
    // Taken after the closing, so that awards paid by it do not count as the league prize.
    const std::int64_t before = Balance(second.Stored(), prize.currency);
    const FormFields claim{{"id", notice["id"].AsString()}, {"action", "ClanAwardReceive"}};
    second.Post("/clan/answerNotice", claim);
    // The first claim removed the notice, so the repeated one finds nothing to pay.
    second.Post("/clan/answerNotice", claim);
    EXPECT_EQ(Balance(second.Stored(), prize.currency), before + prize.amount);
    EXPECT_EQ(second.Stored().profile["ClanNotification"].Size(), 0u);

    // A week later the closed week is the previous one, and further battles of it change nothing there.
    now += 7 * 86'400;
    const Json previous = third.Post("/clan/tournament")["tournament"]["previous"];
    // Leagues count from 1 and the list from 0.
    EXPECT_EQ(previous[kLowestLeague - 1]["result"][0]["name"], "Owls");
}

TEST_F(Tournament, AWeekClosedByAnOlderServerShowsItsStandings) {
    // An older server kept only the whole standings of a closed week, not its first places apart.
    Settle();
    // With `shown` emptied, the first places have to be drawn from the whole standings that the
    // row still holds.
    server.Run("", "", [](Call& call) { call.Db().Run("UPDATE settled_weeks SET shown = NULL"); });
    now += 7 * 86'400;
    const Json owls = third.Post("/clan/tournament")["tournament"]["previous"][kLowestLeague - 1]["result"][0];
    EXPECT_EQ(owls["name"], "Owls");
    EXPECT_EQ(owls["place"], 1);
    // The score must survive too, not only the name and place.
    EXPECT_GT(owls["score"].AsInt(), 0);
}

}  // namespace
}  // namespace Backend

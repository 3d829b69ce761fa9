/*
 * Plays friends, chat and clans out between three players on one server, and checks the answers,
 * the refusals and the stored profiles. The players have the ids 1, 2 and 3 in the order of their
 * clients and the first clan founded has the id 1, so requests can name them by plain numbers.
 * Days pass by adding seconds to `now`, and riches that would take long to earn are written
 * straight into the database. The last test builds its own server instead, strips it of its
 * summaries and starts it again on the same folder.
 */
#include <fmt/format.h>

#include "backend/rules/catalogue.h"
#include "support/backend_fixture.h"
#include "support/engine_temporary_folder.h"

namespace Backend {
namespace {

/// Three veterans; the first commands the clan "Owls" once it is founded.
class Community : public BackendTest {
protected:
    Community() {
        for (TestClient* each : {&client, &second, &third}) {
            each->Edit([](Player& player) { player.profile["Experience"] = 20'000, player.profile["Silver"] = 30'000; });
        }
    }

    // The id is read from the stored player at each call, so it is that of whoever the client's
    // session belongs to.
    static FormFields Naming(TestClient& who) { return {{"playerId", std::to_string(who.Stored().id)}}; }
    static std::size_t LinesSeen(TestClient& reader, const char* room) {
        return reader.Post("/chat/get")["messages"][room]["messages"].Size();
    }

    // Founding goes through the public web form, with the session's token as a field. The answer
    // is dropped, so a refused founding shows only in what is stored afterwards.
    void Found(TestClient& who, const std::string& name) {
        server.Post("/public/clan/found", EncodeForm({{"token", who.token}, {"name", name}}), "");
    }
    // Leaves the first client as commander and the second as a plain member. It counts on the clan
    // being the first on the server, as the application names clan 1.
    void FoundWithSecond() {
        Found(client, "Owls");
        second.Post("/clan/apply", {{"clanId", "1"}});
        client.Post("/clan/accept", Naming(second));
    }
    // Asked by the third client, who is outside the clan in most tests and so sees what any
    // stranger may see.
    Json Owls() { return third.Post("/clan/info", {{"clanId", "1"}})["clanInfo"]; }

    TestClient second{server};
    TestClient third{server};
};

TEST_F(Community, ALineReachesOnlyThoseItIsFor) {
    client.Post("/friends/add", Naming(second));
    // This friendship points the other way: the third player lists the sender, but the sender does
    // not list him, so the friends room does not reach him.
    third.Post("/friends/add", Naming(client));
    // The name and comma that open the text address the private line to the second player; in the
    // other rooms they are only words.
    for (const char* room : {"country", "friends", "private"})
        client.Post("/chat/send", {{"room", room}, {"message", "Recruit2, hi"}});
    for (const char* room : {"friends", "private"}) {
        EXPECT_EQ(LinesSeen(client, room), 1u) << room;
        EXPECT_EQ(LinesSeen(second, room), 1u) << room;
        EXPECT_EQ(LinesSeen(third, room), 0u) << room;
    }
    EXPECT_EQ(LinesSeen(third, "country"), 1u);
    // A block works when the chat is read, so it also hides the line sent before it.
    third.Post("/chat/block", Naming(client));
    EXPECT_EQ(LinesSeen(third, "country"), 0u);

    // The clan's room has requests of its own and cannot be reached by giving its name to the
    // common one.
    EXPECT_EQ(client.Refusal("/chat/send", {{"room", "clan 1"}, {"message", "hi"}}), Error::InvalidParameters);
    EXPECT_EQ(client.Refusal("/chat/send", {{"room", "country"}, {"message", " "}}), Error::InvalidChatMessage);
    third.Post("/chat/ban", Naming(client));
    EXPECT_FALSE(client.Post("/chat/send", {{"room", "country"}, {"message", "A complaint is no ban"}}).Contains("ban"));
}

TEST_F(Community, AClanRoomIsForMembersAndApplicationsForLeaders) {
    FoundWithSecond();
    third.Post("/clan/apply", {{"clanId", "1"}});
    EXPECT_EQ(third.Refusal("/clan/apply", {{"clanId", "1"}}), Error::ClanPlayerAlreadyAddedRequest);
    EXPECT_EQ(third.Refusal("/chat/clan/send", {{"message", "hi"}}), Error::PlayerNotInClan);
    // The answer to a plain member leaves out the applications, though one is waiting; the
    // commander's check below counts it.
    EXPECT_FALSE(second.Post("/chat/clan/send", {{"message", "hi"}}).Contains("requests"));
    EXPECT_FALSE(third.Post("/chat/clan/get").Contains("messages"));
    const Json news = client.Post("/chat/clan/check");
    // One line from the second player and one open application from the third.
    EXPECT_TRUE(news["count"] == 1 && news["countRequests"] == 1);
    EXPECT_EQ(second.Refusal("/clan/accept", Naming(third)), Error::ClanMemberPermissionDenied);
}

TEST_F(Community, MembersComeAndGo) {
    FoundWithSecond();
    // The name differs from the first clan's only in its capitals, so it is taken, and the refused
    // founding costs no silver.
    Found(third, "OWLS");
    EXPECT_EQ(third.Stored().profile["Silver"], 30'000);
    client.Post("/clan/invite", Naming(third));
    third.Post("/clan/answerNotice", {{"id", "1"}, {"action", "AcceptClan"}});
    EXPECT_EQ(Owls()["membersCount"], 3);

    client.Post("/clan/leave");
    // With the commander gone the second player leads, and may invite and exclude. One who left
    // may not join a clan for a day, and the invitation answers with the time when that ends.
    EXPECT_EQ(second.Post("/clan/invite", Naming(client))["EndBanTimeForJoinClan"], now + 86'400);
    // This poll takes the news of joining, so that the next one tells of the exclusion alone.
    third.Post("/player/news");
    second.Post("/clan/exclude", {{"playerId", "[3]"}});
    // An empty list of members is how a player's client learns that he is no longer in a clan.
    EXPECT_EQ(third.Post("/player/news")["profileChanges"]["ClanInfo"].Dump(), R"({"members":[]})");

    now += 38 * 86'400;
    // No upkeep was paid in these 38 days, so the clan is gone and its info is null.
    EXPECT_TRUE(Owls().IsNull());
}

TEST_F(Community, APollTellsOfWhatChangedInTheClanAndOfUntoldNoticesOnly) {
    Found(client, "Owls");
    // The founder is not told of his own founding as news.
    EXPECT_FALSE(client.Post("/player/news").Contains("profileChanges"));
    second.Post("/clan/apply", {{"clanId", "1"}});
    client.Post("/clan/accept", Naming(second));
    // The name is changed in the record itself, without a clan request, and still has to reach the
    // commander's poll.
    second.Edit([](Player& player) { player.profile["NickName"] = "Kestrel"; });
    const Json changes = client.Post("/player/news")["profileChanges"];
    ASSERT_EQ(changes["ClanInfo"]["members"].Size(), 2u);
    EXPECT_EQ(changes["ClanInfo"]["members"][1]["nickName"], "Kestrel");
    // What one poll has told, the next does not repeat.
    EXPECT_FALSE(client.Post("/player/news").Contains("profileChanges"));

    // A notice comes after the first day with the whole profile, and the next answer tells of it.
    const auto save = [&] { return client.Post("/player/save", {{"data", "{}"}, {"lastTimestamp", "0"}})["profile"]["data"]; };
    save();
    now += 86'400;
    ASSERT_EQ(save()["Notifications"].Size(), 1u);
    // Getting the notice with the saved profile does not count as being told: the first poll after
    // it still brings the notice, and only the second is silent.
    EXPECT_EQ(client.Post("/player/news")["profileChanges"]["Notifications"].Size(), 1u);
    EXPECT_FALSE(client.Post("/player/news").Contains("profileChanges"));
    // The saves sent empty data, and the clan in the stored profile outlasts them.
    EXPECT_EQ(client.Stored().profile["ClanInfo"]["members"].Size(), 2u);
}

TEST_F(Community, TheCoffersPayForUpkeepAndGrowth) {
    FoundWithSecond();
    // The value travels as text within the JSON, so a sign or an amount too large reaches the
    // server as it was typed.
    const auto give = [&](const std::string& value) {
        return second.Refusal("/clan/contribute", {{"prices", R"([{"currency": "Silver", "value": ")" + value + "\"}]"}});
    };
    const FormFields standard{{"maintenancePremium", "False"}};
    EXPECT_EQ(client.Refusal("/clan/upkeep", standard), Error::ClanNotEnoughMoney);
    EXPECT_EQ(client.Refusal("/clan/grow"), Error::NotEnoughMoney);
    // A negative gift would take money out of the coffers.
    EXPECT_EQ(give("-5"), Error::ClanCanNotTransferMoney);
    // One more than the 30'000 silver that the player owns.
    EXPECT_EQ(give("30001"), Error::NotEnoughMoney);
    EXPECT_EQ(give("2500"), std::nullopt);
    // Tried after the gift, when the coffers could pay, so that rank is the only ground for
    // refusing.
    EXPECT_EQ(second.Refusal("/clan/upkeep", standard), Error::ClanMemberPermissionDenied);
    client.Post("/clan/upkeep", standard);
    // The upkeep runs for 14 days and costs 2000 silver: 2500 - 2000 leaves the 500 below.
    EXPECT_EQ(Owls()["maintenanceEnds"], now + 14 * 86'400);
    EXPECT_EQ(Owls()["coffersAccount"][0]["value"], 500);
}

TEST_F(Community, TheClanChatsBadgeCountsEveryNewLine) {
    FoundWithSecond();
    for (int line = 0; line < 60; ++line, now += 10) client.Post("/chat/clan/send", {{"message", fmt::format("line {}", line)}});
    EXPECT_EQ(second.Post("/chat/clan/check", {{"lastMessageId", "0"}})["count"].AsInt(), 60) << "it counted at most 50";
    EXPECT_EQ(second.Post("/chat/clan/check", {{"lastMessageId", "55"}})["count"].AsInt(), 5);
    EXPECT_EQ(third.Post("/chat/clan/check")["count"].AsInt(), 0) << "nor any for one outside the clan";
}

TEST_F(Community, TheClanTakesItsFeeFromABattlesAward) {
    FoundWithSecond();
    client.Post("/clan/commonFee", {{"fee", "10"}});
    second.Post("/clan/personalFee", {{"fee", "5"}});
    const Json battle = second.Post("/battle/start", {{"json", R"({"room": {"name": "a"}})"}});
    now += 200;
    const Json end = second.Post("/battle/end", {{"battleId", battle["battleId"].Dump()},
                                                 {"timeInBattle", "200"},
                                                 {"json", R"({"battleResult": 2, "events": [{"type": 7, "unitId": 1}]})"}});
    const int award = (*FindBy(end["result"]["award"], "currency", "Silver"))["value"].AsInt();
    // Large enough to tell the fees apart: of 20 silver, 10% is 2, 5% is 1 and both together are
    // 3.
    ASSERT_GE(award, 20);
    // The higher of the two fees is taken, not their sum. An award of 900 would bring the coffers
    // 90 and leave the player 810.
    EXPECT_EQ(Owls()["coffersAccount"][0]["value"], award / 10);
    EXPECT_EQ(second.Stored().profile["Silver"], 30'000 + award - award / 10);
}

TEST_F(Community, AClanResearchesSuppliesAndRaisesBonusesFromItsCoffersButNoConsumableThatIsOnlyAnnounced) {
    FoundWithSecond();
    const Json founded = Owls();
    EXPECT_EQ(founded["enabledBuff"], 400);
    EXPECT_EQ(founded["buffs"][0].Dump(), R"({"buffId":400,"level":0})");
    EXPECT_EQ(founded["consumables"].Size(), 0u);

    const FormFields rations{{"id", "180"}}, drill{{"id", "400"}};
    const FormFields carry{{"unitId", "1"}, {"json", R"([{"consumableId": 180, "slotId": 11, "count": 1}])"}};
    // Nobody can carry the rations before the clan has researched them.
    EXPECT_EQ(client.Refusal("/consumables/trade", carry), Error::CantInstallConsumable);
    EXPECT_EQ(client.Refusal("/clan/improveConsumable", rations), Error::ClanNotEnoughMoney);
    // Kept to show at the end that the commander's own purse paid for nothing.
    const std::int64_t silver = client.Stored().profile["Silver"].AsInt64();
    server.Run("", "", [](Call& call) {
        call.OpenSession();
        call.Db().Run("UPDATE clans SET state = json_set(state, '$.coffers.Silver', 20000, '$.coffers.Gold', 200)");
    });
    // The recon drone is announced and has levels; a first aid kit is no clan consumable at all.
    for (const char* id : {"183", "51"})
        EXPECT_EQ(client.Refusal("/clan/improveConsumable", {{"id", id}}), Error::ClanInvalidConsumable) << id;
    client.Post("/clan/improveConsumable", rations);
    client.Post("/clan/improveBuff", drill);
    // Research brings a consumable in at level 0, while the bonus, there at level 0 since the
    // founding, rises to 1.
    const Json raised = Owls();
    EXPECT_EQ(raised["consumables"][0].Dump(), R"({"consumableId":180,"level":0})");
    EXPECT_EQ(raised["buffs"][0]["level"], 1);
    // Research took 30 gold and 5000 silver, the bonus's second level 40 gold and 6000 silver: all from the treasury.
    EXPECT_EQ(raised["coffersAccount"].Dump(), R"([{"currency":"Silver","value":9000},{"currency":"Gold","value":130}])");
    EXPECT_EQ(client.Stored().profile["Silver"].AsInt64(), silver);

    // The clan issues its supplies to its members while the upkeep runs.
    client.Post("/consumables/trade", carry);
    // The third player is no member, so the clan's research does not serve him.
    EXPECT_EQ(third.Refusal("/consumables/trade", carry), Error::CantInstallConsumable);
    // Nothing was paid for upkeep, and after eight days the time that a new clan starts with is
    // over. Even a member is then refused.
    now += 8 * 86'400;
    EXPECT_EQ(second.Refusal("/consumables/trade", carry), Error::CantInstallConsumable);

    EXPECT_EQ(client.Refusal("/clan/selectBuff", {{"id", "302"}}), Error::ClanInvalidBuff);
    client.Post("/clan/selectBuff", {{"id", "401"}});
    EXPECT_EQ(Owls()["enabledBuff"], 401);
}

TEST_F(Community, TheServerRefusesWhatAMembersRankDoesNotAllow) {
    FoundWithSecond();
    // The clan has no money and the third player never applied, yet each answer is about rank:
    // that is checked before the coffers or the application.
    const std::pair<const char*, FormFields> leadersOnly[] = {{"/clan/exclude", {{"playerId", "[1]"}}},
                                                              {"/clan/commonFee", {{"fee", "20"}}},
                                                              {"/clan/improveBuff", {{"id", "400"}}},
                                                              {"/clan/improveConsumable", {{"id", "180"}}},
                                                              {"/clan/selectBuff", {{"id", "401"}}},
                                                              {"/clan/upkeep", {{"maintenancePremium", "True"}}},
                                                              {"/clan/grow", {}},
                                                              {"/clan/refuse", {{"playerId", "3"}}}};
    for (const auto& [path, fields] : leadersOnly)
        EXPECT_EQ(second.Refusal(path, fields), Error::ClanMemberPermissionDenied) << path;
    // What a member gives of his own award is his own choice, whatever his rank.
    EXPECT_EQ(second.Refusal("/clan/personalFee", {{"fee", "20"}}), std::nullopt);

    // The web form answers with a page, so a refusal is a sentence to look for in its text and not
    // an error code.
    const auto setRank = [&](TestClient& who, const char* member, const char* rank) {
        return server.Post("/public/clan/rank", EncodeForm({{"token", who.token}, {"member", member}, {"rank", rank}}), "").body;
    };
    const std::string secondName = second.Stored().profile["NickName"].AsString();
    EXPECT_NE(setRank(second, secondName.c_str(), "deputy").find("No rank was changed"), std::string::npos);
    setRank(client, secondName.c_str(), "Deputy");
    // The members are listed with the commander first, at rank 1; a deputy has rank 2.
    EXPECT_EQ(Owls()["members"][1]["rank"], 2);
    // A deputy may now spend, but neither set the common fee nor touch the commander.
    EXPECT_EQ(second.Refusal("/clan/selectBuff", {{"id", "401"}}), std::nullopt);
    EXPECT_EQ(second.Refusal("/clan/commonFee", {{"fee", "20"}}), Error::ClanMemberPermissionDenied);
    EXPECT_EQ(second.Refusal("/clan/exclude", {{"playerId", "[1]"}}), Error::ClanMemberPermissionDenied);
    const std::string commanderName = client.Stored().profile["NickName"].AsString();
    EXPECT_NE(setRank(second, commanderName.c_str(), "soldier").find("No rank was changed"), std::string::npos);
    EXPECT_NE(setRank(client, secondName.c_str(), "commander").find("No rank was changed"), std::string::npos);
    EXPECT_EQ(Owls()["members"][0]["rank"], 1);
}

/// Leaves the database as an older server left it, which kept no summaries of players or clans.
void ForgetSummaries(Router& server) {
    // To be called when all records are written and just before the server is started anew, as
    // that start makes the summaries again.
    server.Run("", "", [](Call& call) {
        call.Db().RunScript(R"(
            DROP TRIGGER member_scored; DROP TRIGGER member_scored_again;
            DROP TABLE player_summaries; DROP TABLE clan_summaries; DROP TABLE clan_scores;)");
    });
}

TEST(CommunityOfAnOlderServer, ShowsItsPlayersAndClansAsTheyWereStored) {
    // The summaries are made from the records when the server starts again.
    const Testing::TemporaryFolder folder;
    double now = 1'800'000'000;
    // Both servers are built from these settings, so the second opens the folder that the first
    // one filled. The clock refers to `now`, which must outlive them.
    const ServerSettings settings{.stateFolder = folder.Path(), .clock = [&now] { return now; }, .seed = 1};
    // Held in an optional so that it can be replaced in place, while both clients keep using it.
    std::optional<Router> server(std::in_place, settings);
    TestClient reader(*server);
    TestClient fighter(*server);
    fighter.Edit([](Player& player) {
        player.profile["NickName"] = "Kestrel";
        player.profile["Experience"] = 20'000;
        player.profile["Silver"] = 30'000;
    });
    server->Post("/public/clan/found", EncodeForm({{"token", fighter.token}, {"name", "Owls"}}), "");
    const int fighterId = fighter.Stored().id;
    server->Run("", "", [&](Call& call) {
        // Stands for a battle fought just now: its rating of 7 is the score expected for the
        // player, the clan and the tournament below.
        call.Db().Run("INSERT INTO battles (player, result, ended_at, rating) VALUES (?, '{}', ?, 7)",
                      {fighterId, static_cast<std::int64_t>(now)});
    });
    reader.Post("/friends/add", {{"playerId", std::to_string(fighterId)}});
    ForgetSummaries(*server);
    // The old server is destroyed before the new one is built, so the two never hold the database
    // at once.
    server.emplace(settings);
    std::int64_t summed = 0;
    server->Run("", "", [&](Call& call) { summed = call.Db().FirstRow("SELECT COUNT(*) FROM player_summaries")->Int(0); });
    // One summary each for the reader and the fighter, there before either has asked for anything.
    EXPECT_EQ(summed, 2);

    const Json friendly = reader.Post("/statistics/friends")["stats"][0];
    EXPECT_EQ(friendly["nickName"], "Kestrel");
    EXPECT_EQ(friendly["experience"].AsInt(), 20'000);
    EXPECT_EQ(friendly["score"].AsInt(), 7);
    const Json clan = reader.Post("/clan/info", {{"clanId", "1"}})["clanInfo"];
    EXPECT_EQ(clan["score"].AsInt(), 7);
    EXPECT_EQ(clan["place"].AsInt(), 1);
    EXPECT_EQ(clan["members"][0]["nickName"], "Kestrel");
    // The level follows from the experience: 20'000 points make level 10.
    EXPECT_EQ(clan["members"][0]["level"].AsInt(), 10);
    // The fourth entry is league 4, where the clan stands first with its only member's score.
    const Json standing = reader.Post("/clan/tournament")["tournament"]["current"][3]["result"][0];
    EXPECT_EQ(standing["name"], "Owls");
    EXPECT_EQ(standing["score"].AsInt(), 7);
    EXPECT_EQ(standing["membersCount"].AsInt(), 1);
}

}  // namespace
}  // namespace Backend

// Requests that read what other players keep, tried over HTTP as a hostile player tried them: lists of friends whose records
// are swollen, clan after clan inviting one guest, a clan of swollen members, and the tournament of many clans. Each costs
// what a light request costs, however much the others keep and however many there are.
#include <algorithm>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "backend/server/call.h"
#include "backend/server/router.h"
#include "support/backend_clans.h"
#include "support/backend_crowd.h"

namespace Backend {
namespace {

TEST_F(Crowd, AFriendsListOfSwollenAccountsCostsABystanderWhatLightPollersCost) {
    // Four readers, each the friend of 100 accounts swollen to the most that a save keeps, took a bystander from 849 requests
    // a second to 4 by asking for their lists, where four light pollers left him 236: each list read every friend's record.
    const std::vector<int> swollen = SwellAuthors(server, 100);
    const std::vector<Speaker*> readers = ReadersOf(swollen);
    const Json list = readers.front()->Post("/statistics/friends")["stats"];
    ASSERT_EQ(list.Size(), 100u);
    EXPECT_EQ(list[0]["nickName"], fmt::format("Author{}", swollen.back())) << "the best of this week first";
    EXPECT_EQ(list[0]["score"].AsInt(), 99);
    EXPECT_EQ(list[0]["experience"].AsInt(), 20'000);

    // In turns, as the machine's load may change between the two.
    const auto [light, seen] = BystandingInTurns(readers, "/presets/list", "/statistics/friends");
    fmt::print("beside four readers of a list of 100 swollen friends: {:.0f} requests a second, the longest waited {:.0f} ms; "
               "beside four players asking for their presets: {:.0f} a second\n",
               seen.rate, seen.worstWait * 1000, light.rate);
    EXPECT_GT(seen.rate, light.rate / 2);
    EXPECT_LT(seen.worstWait, kPromptly);
}

TEST_F(Crowd, InvitationsOfClanAfterClanLeaveTheGuestsRecordAndPollAsTheyWere) {
    // A founder who founded a clan, invited a victim, left and founded the next, 2,000 times, grew the victim's record to
    // 2.42 MB: each invitation left a notice of its clan, without a cap. His poll for news then took 152 ms.
    Speaker& guest = Player("127.0.0.2");
    Speaker& uninvited = Player("127.0.0.3");
    const int guestId = IdOf(server, guest);
    const auto recordBytes = [&] {
        std::int64_t bytes = 0;
        server.Requests().Run("/test/size", "", [&](Call& call) {
            bytes = call.Db().FirstRow("SELECT LENGTH(profile) + LENGTH(ledger) FROM players WHERE id = ?", {guestId})->Int(0);
        });
        return bytes;
    };
    const std::int64_t bytesBefore = recordBytes();
    Speaker& founder = Player("127.0.0.4");
    Edit(server, founder, [](Backend::Player& player) { player.profile["Silver"] = 1'000'000'000; });
    int invited = 0;
    for (int each = 0; each < 500; ++each) {
        FoundClan(server, founder, fmt::format("Clan{}", each));
        invited += StatusOf(founder.Post("/clan/invite", {{"playerId", std::to_string(guestId)}})) == 1 ? 1 : 0;
        founder.Post("/clan/leave");
    }
    EXPECT_EQ(invited, 500);
    const std::int64_t bytesAfter = recordBytes();
    // Beside the poll of a player whose record is as the guest's was.
    const auto [poll, usual] = TypicalSeconds(guest, "/player/news", uninvited, "/player/news");
    fmt::print("after 500 invitations the guest's record holds {} bytes, {} before; his poll takes {:.2f} ms, an uninvited "
               "player's {:.2f} ms\n",
               bytesAfter, bytesBefore, poll * 1000, usual * 1000);
    EXPECT_LT(bytesAfter, bytesBefore + 64'000);
    EXPECT_LT(poll, 2 * usual);
}

TEST_F(Crowd, AGuestKeepsHisLatestInvitationsAndCanTakeUpTheNewest) {
    Speaker& guest = InvitedClanAfterClan(5);
    const Json notices = guest.Post("/player/save")["profile"]["data"]["ClanNotification"];
    ASSERT_EQ(notices.Size(), 3u);
    for (std::size_t each = 0; each < 3; ++each) EXPECT_EQ(notices[each]["ClanInfo"]["name"], fmt::format("Clan{}", 2 + each));

    // A league's notice is the guest's own, and stays however many clans invite him.
    Edit(server, guest, [](Backend::Player& player) {
        player.profile["ClanNotification"].Items().insert(player.profile["ClanNotification"].Items().begin(),
                                                          Json::Object({{"id", "league-1"}, {"Event", "league"}}));
    });
    Speaker& founder = Player("127.0.0.9");
    Edit(server, founder, [](Backend::Player& player) { player.profile["Silver"] = 100'000; });
    FoundClan(server, founder, "Owls");
    const std::string guestId = std::to_string(IdOf(server, guest));
    ASSERT_EQ(StatusOf(founder.Post("/clan/invite", {{"playerId", guestId}})), 1);
    const Json kept = guest.Post("/player/save")["profile"]["data"]["ClanNotification"];
    ASSERT_EQ(kept.Size(), 4u);
    EXPECT_EQ(kept[0]["Event"], "league");
    EXPECT_EQ(kept[1]["ClanInfo"]["name"], "Clan3") << "the oldest invitation makes way";
    EXPECT_EQ(kept[3]["ClanInfo"]["name"], "Owls");
    const Json joined = guest.Post("/clan/answerNotice", {{"id", kept[3]["id"].AsString()}, {"action", "AcceptClan"}});
    EXPECT_EQ(joined["profileChanges"]["ClanInfo"]["members"].Size(), 2u);
}

TEST_F(Crowd, AClanOfSwollenMembersCostsAMembersPollWhatAnOutsidersCosts) {
    // In a clan of nine members whose records were swollen to the most that a save keeps, each member's poll for news read
    // all nine records and every clan on the server: 13 ms, where an outsider's took 1 ms.
    Speaker& commander = SwollenClansCommander();
    Speaker& outsider = Player("127.0.0.3");
    Edit(server, outsider, Swell);
    const Json clan = commander.Post("/clan/info", {{"clanId", "1"}})["clanInfo"];
    ASSERT_EQ(clan["members"].Size(), 9u);
    EXPECT_EQ(clan["members"][8]["experience"].AsInt(), 20'000);
    EXPECT_EQ(clan["members"][8]["level"].AsInt(), 10);
    EXPECT_EQ(clan["place"].AsInt(), 1);

    const auto [member, stranger] = TypicalSeconds(commander, "/player/news", outsider, "/player/news");
    fmt::print("a member's poll for news takes {:.2f} ms, an outsider's {:.2f} ms\n", member * 1000, stranger * 1000);
    EXPECT_LT(member, 2 * stranger);
}

TEST_F(Crowd, TheClansTournamentCostsTheSameAt60ClansAsAt600) {
    // The tournament loaded every clan on the server, with every member's score: 10 ms at 60 clans, 51 ms at 300. A server
    // of 60 clans and one of 600 are asked in turns, as the machine's load may change between two measures.
    GameServer crowded{Settings()};
    Speaker& asker = Player("127.0.0.2");
    Speaker& crowdedAsker = players.emplace_back(crowded, "127.0.0.2");
    crowdedAsker.SignUp();
    std::vector<int> scores(60);
    for (std::size_t each = 0; each < scores.size(); ++each) scores[each] = each % 6 == 0 ? 100 + static_cast<int>(each) : 0;
    FoundClans(server, scores);
    FoundClans(crowded, scores);
    const Json first = asker.Post("/clan/tournament")["tournament"]["current"][3];
    ASSERT_EQ(first["leagueId"].AsInt(), 4);
    const Json& table = first["result"];
    ASSERT_EQ(table.Size(), 20u);
    // The ten that scored, best first, then the first ten that did not, as they were founded.
    const std::pair<int, std::int64_t> expected[] = {{0, 154}, {1, 148}, {9, 100}, {10, 0}, {19, 0}};
    for (const auto& [place, score] : expected) EXPECT_EQ(table[place]["score"].AsInt64(), score) << place;
    EXPECT_EQ(table[10]["id"].AsInt() + 1, table[11]["id"].AsInt());
    EXPECT_EQ(table[19]["place"].AsInt(), 20);
    EXPECT_EQ(table[0]["membersCount"].AsInt(), 1);
    EXPECT_EQ(table[0]["maxMembersCount"].AsInt(), 10);

    FoundClans(crowded, std::vector<int>(540, 50));
    const Json more = crowdedAsker.Post("/clan/tournament")["tournament"]["current"][3]["result"];
    EXPECT_EQ(more[0]["score"].AsInt64(), 154);
    EXPECT_EQ(more[19]["score"].AsInt64(), 50);
    const auto [atSixty, atSixHundred] = TypicalSeconds(asker, "/clan/tournament", crowdedAsker, "/clan/tournament");
    fmt::print("the tournament takes {:.2f} ms at 60 clans and {:.2f} ms at 600\n", atSixty * 1000, atSixHundred * 1000);
    EXPECT_LT(atSixHundred, 1.5 * atSixty);
}

}  // namespace
}  // namespace Backend

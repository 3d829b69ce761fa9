// A few machines that would take the game server from everyone else, tried over HTTP as they tried it: floods of battle
// events, the weekly board asked for in a loop, slow connections from several addresses, and floods of chat. A bystander from
// another address is served at once beside each, and the attackers gain nothing.
#include <thread>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "backend/rules/passing_time.h"
#include "backend/server/call.h"
#include "backend/server/router.h"
#include "support/backend_clans.h"
#include "support/backend_crowd.h"
#include "support/engine_raw_connection.h"
#include "support/rounds.h"

namespace Backend {
namespace {

TEST_F(Crowd, BattleEventFloodsStallNobodyAndKeepOnlyAPlayersShare) {
    // With one sender a bystander's requests fell from 795 to 28.7 a second, and with three to 1.6; five players kept 130 MB of
    // events in 9 s. No battle sends a batch of more than 8,000 events, nor a player more than 40,000 in an hour.
    for (const int senders : {1, 3}) {
        FloodWithEvents(senders);
        const Bystander seen = Bystanding();
        StopAttacks();
        ExpectServedPromptly(seen, fmt::format("{} senders of events", senders));
        EXPECT_LE(CountStored(server, "SELECT COUNT(*) FROM battle_events"), 40'000 * std::ssize(players)) << senders;
    }
    // The events of a battle that nobody ended are gone once its end report could not come any more.
    now = now + 300 + 15 * 60 + 1;
    Speaker& later = Player("127.0.0.1");
    const Json started = later.Post("/battle/start", {{"json", R"({"room":{"name":"room-2"}})"}});
    EXPECT_EQ(StatusOf(started), 1);
    EXPECT_EQ(CountStored(server, "SELECT COUNT(*) FROM battle_events"), 0);
}

/// Puts `battles` settled battles of this week on the board, each of one of `players` new players.
void FillTheWeek(GameServer& server, int players, int battles) {
    server.Requests().Run("/test/week", "", [&](Call& call) {
        for (int each = 0; each < players; ++each) call.Db().Run("INSERT INTO players (profile, ledger) VALUES ('{}', '{}')");
        for (int each = 0; each < battles; ++each)
            call.Db().Run("INSERT INTO battles (player, result, ended_at, rating) VALUES (?, '{}', ?, ?)",
                          {std::int64_t{each % players + 1}, call.Now(), std::int64_t{each % 7}});
    });
}

TEST_F(Crowd, TheBoardAskedForInALoopCostsWhatAnyRequestCosts) {
    // Four players asking for it in a loop took a bystander from 973 to 10.7 requests a second: each time the whole week's
    // battles were summed up. Now they stall him no more than four players asking for their presets.
    FillTheWeek(server, 500, 20'000);
    const auto beside = [&](const char* path) {
        AskOverAndOver(path);
        const Bystander seen = Bystanding();
        StopAttacks();
        return seen;
    };
    const Bystander usual = beside("/presets/list");
    ExpectServedPromptly(beside("/statistics/scores"), "four askers for the board", usual);

    // A battle reaches the board as it settles, and one of last week leaves it; a new name shows within a few seconds.
    const auto board = [&] { return players.front().Post("/statistics/scores")["stats"]["week"]["world"]["leaderBoard"]; };
    const int leader = board()[0]["id"].AsInt();
    const std::int64_t leading = board()[0]["score"].AsInt64();
    const int riser = leader + 1;
    server.Requests().Run("/test/battle", "", [&](Call& call) {
        call.Db().Run("INSERT INTO battles (player, result, ended_at, rating) VALUES (?, '{}', ?, ?)",
                      {std::int64_t{riser}, call.Now(), leading + 1});
        call.Db().Run("INSERT INTO battles (player, result, ended_at, rating) VALUES (?, '{}', ?, 1000000)",
                      {std::int64_t{leader}, call.Now() - kSecondsPerWeek});
        call.FindPlayer(riser)->profile["NickName"] = "Kestrel";
    });
    const Json first = board()[0];
    EXPECT_EQ(first["id"].AsInt(), riser);
    EXPECT_GT(first["score"].AsInt64(), leading);
    EXPECT_EQ(board()[1]["id"].AsInt(), leader);
    now = now + 5;
    EXPECT_EQ(board()[0]["nickName"], "Kestrel");
}

TEST_F(Crowd, ReadingTheChatAndTheBoardCostsWhatALightRequestCostsWhateverTheAuthorsStored) {
    // Each read of the chat parsed the whole records of its 50 authors, 30 to 51 ms when they had swollen them: four pollers
    // took a bystander from 1,122 requests a second to 9. The board cost four light requests. The long form below holds him to
    // a share of his speed unattacked.
    SwellAuthors(server, 50);
    const Json lines = Player("127.0.0.1").Post("/chat/get")["messages"]["country"]["messages"];
    ASSERT_EQ(lines.Size(), 50u);
    EXPECT_EQ(lines[0]["nickName"], "Author1");
    const auto beside = [&](const char* first, const char* second) {
        AskOverAndOver(first);
        AskOverAndOver(second);
        const Bystander seen = Bystanding();
        StopAttacks();
        return seen;
    };
    const Bystander light = beside("/presets/list", "/presets/list");
    const Bystander seen = beside("/chat/get", "/statistics/scores");
    fmt::print("beside four pollers of the chat and four of the board, with 50 swollen authors: {:.0f} requests a second, the "
               "longest waited {:.0f} ms; beside eight players asking for their presets: {:.0f} a second\n",
               seen.rate, seen.worstWait * 1000, light.rate);
    EXPECT_GT(seen.rate, light.rate / 3);
    EXPECT_LT(seen.worstWait, kPromptly);
}

/// Connections from each of several addresses that send the head of a request, or its body, a byte each half second, and
/// come again once they are cut.
class SlowLines {
public:
    SlowLines(const GameServer& server, int addresses, int perAddress, bool isBodySlow) {
        m_thread = std::jthread([=, port = PortOf(server)](const std::stop_token& stop) {
            std::vector<std::string> from;
            from.reserve(addresses);
            for (int each = 0; each < addresses; ++each) from.push_back(fmt::format("127.0.1.{}", 1 + each));
            std::vector<std::unique_ptr<Testing::RawConnection>> lines(from.size() * perAddress);
            const std::string start = isBodySlow ? PostBytes("/options/photon", std::string(1000, 'x')).substr(0, 200)
                                                 : "POST /options/photon HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ";
            while (!stop.stop_requested()) {
                for (std::size_t index = 0; index < lines.size(); ++index) {
                    auto& line = lines[index];
                    if (!line || line->IsHungUp()) {
                        line = std::make_unique<Testing::RawConnection>(port, from[index / perAddress].c_str());
                        line->Send(start);
                    } else {
                        line->Send("x");
                    }
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(500));
            }
        });
        std::this_thread::sleep_for(std::chrono::seconds(1));
    }

private:
    std::jthread m_thread;
};

TEST_F(Crowd, SlowConnectionsOfSeveralAddressesHoldUpNobody) {
    // 128 slow connections, 32 from each of 4 addresses, held all the workers 10 s at a time: a bystander was served 0.6 times
    // a second, and 0.1 times beside 16 addresses.
    struct Case {
        int addresses;
        int perAddress;
        bool isBodySlow;
    };
    for (const Case& attack : {Case{4, 32, false}, Case{16, 32, false}, Case{4, 32, true}}) {
        const SlowLines slow(server, attack.addresses, attack.perAddress, attack.isBodySlow);
        ExpectServedPromptly(Bystanding(3), fmt::format("{} slow {} from each of {} addresses", attack.perAddress,
                                                        attack.isBodySlow ? "bodies" : "heads", attack.addresses));
    }
}

/// The stored lines of the country's room that say `text`.
std::int64_t CountLines(GameServer& server, const std::string& text) {
    std::int64_t count = 0;
    server.Requests().Run("/test/lines", "", [&](Call& call) {
        count = call.Db().FirstRow("SELECT COUNT(*) FROM chat_lines WHERE message = ?", {text})->Int(0);
    });
    return count;
}

TEST_F(Crowd, ChatFloodsPushNoHonestLineOutAndShowNoHiddenCharacters) {
    Speaker& honest = Player("127.0.0.1");
    ASSERT_EQ(StatusOf(honest.Post("/chat/send", {{"room", "country"}, {"message", "Anyone for a battle?"}})), 1);

    // 90 players of one address wrote 1,080 lines in 12.6 s.
    int written = 0;
    for (int each = 0; each < 90; ++each) {
        Speaker& flooder = Player("127.0.0.2");
        for (int line = 0; line < 12; ++line)
            written += StatusOf(flooder.Post("/chat/send", {{"room", "country"}, {"message", "spam"}})) == 1 ? 1 : 0;
    }
    EXPECT_EQ(written, 30) << "an address writes 30 lines a minute";
    // Beside 110 addresses of ten lines each, the honest line is kept still.
    for (int address = 0; address < 110; ++address) {
        Speaker& flooder = Player(players.size() % 2 ? "127.0.2.1" : "127.0.2.2");
        for (int line = 0; line < 10; ++line) flooder.Post("/chat/send", {{"room", "country"}, {"message", "spam"}});
        now = now + 1;
    }
    EXPECT_EQ(CountLines(server, "Anyone for a battle?"), 1);

    // What others would not see as it was written is not kept.
    const std::pair<std::string, std::string> lines[] = {{std::string("one\0two", 7), "onetwo"},
                                                         {"a\tb\nc\r", "a b c"},
                                                         {"\x1B[31mred", "[31mred"},
                                                         {"\u202Egnp.exe", "gnp.exe"},
                                                         {"zero\u200Bwidth\uFEFF", "zerowidth"}};
    for (const auto& [sent, kept] : lines) {
        now = now + 10;
        EXPECT_EQ(StatusOf(honest.Post("/chat/send", {{"room", "country"}, {"message", sent}})), 1) << kept;
        EXPECT_EQ(CountLines(server, kept), 1) << kept;
    }
    const Json hidden = honest.Post("/chat/send", {{"room", "country"}, {"message", "\u200B\u200E\u2066"}});
    EXPECT_EQ(hidden["error"].AsInt(), static_cast<int>(Error::InvalidChatMessage)) << "nothing is left to show";
}

TEST_F(Crowd, APlayerWhoNeverChoosesASideRenamesForFreeOnlyOnce) {
    // 38 renames in 600 requests, none of them paid.
    Speaker& player = Player("127.0.0.2");
    int renamed = 0;
    for (int each = 0; each < 40; ++each)
        renamed += StatusOf(player.Post("/player/nickname", {{"nick", fmt::format("Rook{}", each)}})) == 1 ? 1 : 0;
    EXPECT_EQ(renamed, 7) << "a name, a free mend, and five of 10 gold from the starting 50";
}

/// The figures of tools/stress.sh, measured on the optimised server.
class CrowdLongForm : public Crowd {
protected:
    Bystander Report(std::string_view attack, double seconds = 5) {
        const Bystander seen = Bystanding(seconds);
        StopAttacks();
        const std::string rate = fmt::format("a bystander's requests a second, {}: {:.0f}", attack, seen.rate);
        const std::string wait = fmt::format("a bystander's worst wait, {}: {:.0f} ms", attack, seen.worstWait * 1000);
        fmt::print("{}\n{}\n", rate, wait);
        Testing::Figure(rate);
        Testing::Figure(wait);
        return seen;
    }
};

TEST_F(CrowdLongForm, ABystanderIsServedBesideEachAttack) {
    if (!std::getenv("BRAKMOOR_STRESS")) GTEST_SKIP() << "the figures of tools/stress.sh";
    const Bystander unattacked = Report("unattacked");
    for (const int senders : {1, 3}) {
        FloodWithEvents(senders);
        Report(fmt::format("beside {} senders of battle events", senders));
    }
    FillTheWeek(server, 500, 20'000);
    AskOverAndOver("/presets/list");
    Report("beside four players asking for their presets");
    AskOverAndOver("/statistics/scores");
    Report("beside four players asking for the weekly board");
    SwellAuthors(server, 50);
    AskOverAndOver("/chat/get");
    AskOverAndOver("/statistics/scores");
    // The handlers' turns went first come, first served: beside these pollers a bystander kept an eighth of his speed. Once
    // they go to the address that has held them least, he keeps a third, as beside eight players asking for their presets.
    const Bystander polled = Report("beside four pollers of the chat and four of the board, with 50 swollen authors");
    EXPECT_GT(polled.rate, unattacked.rate / 4);
    for (const int addresses : {4, 16}) {
        const SlowLines slow(server, addresses, 32, false);
        Report(fmt::format("beside 32 slow heads from each of {} addresses", addresses));
    }
    const SlowLines slow(server, 4, 32, true);
    Report("beside 32 slow bodies from each of 4 addresses");
}

TEST_F(CrowdLongForm, ABystanderIsServedBesideRequestsThatReadWhatOthersKeep) {
    if (!std::getenv("BRAKMOOR_STRESS")) GTEST_SKIP() << "the figures of tools/stress.sh";
    AskOverAndOver("/presets/list");
    const Bystander light = Report("beside four players asking for their presets");
    // Requests that read what others keep: each read other players' whole records, or every clan, and left him a hundredth
    // of his speed. They cost him now what light ones cost.
    AskUnread(ReadersOf(SwellAuthors(server, 100)), "/statistics/friends");
    EXPECT_GT(Report("beside four readers of a list of 100 swollen friends").rate, light.rate / 2);
    Speaker& guest = InvitedClanAfterClan(2000);
    AskUnread({&guest}, "/player/news");
    EXPECT_GT(Report("beside the polls of a player invited by 2,000 clans").rate, light.rate / 2);
    Speaker& commander = SwollenClansCommander();
    AskUnread({&commander}, "/player/news");
    EXPECT_GT(Report("beside the polls of a member of a clan of nine swollen members").rate, light.rate / 2);
    FoundClans(server, std::vector<int>(600, 50));
    AskUnread({&Player("127.0.0.9"), &Player("127.0.0.10")}, "/clan/tournament");
    EXPECT_GT(Report("beside two players asking for the tournament of 600 clans").rate, light.rate / 2);
}

TEST_F(CrowdLongForm, ABystanderKeepsMostOfHisShareBesideACrowdOfNewAddresses) {
    // Four askers of a light request, first from one address, then each time from an address that the server has not seen.
    // The turns go to the address that has held them least of late, which a new one has not held at all; all the same the
    // bystander kept about as much beside the crowd as beside one address, as the README says.
    if (!std::getenv("BRAKMOOR_STRESS")) GTEST_SKIP() << "the figures of tools/stress.sh";
    std::atomic<int> asked = 0;  ///< By the crowd, each time from an address of its own.
    const auto ask = [&](bool isCrowd) {
        for (int asker = 0; asker < 4; ++asker) {
            attackers.emplace_back([&, isCrowd, port = PortOf(server)](const std::stop_token& stop) {
                while (!stop.stop_requested()) {
                    const int each = isCrowd ? asked.fetch_add(1) : 0;
                    const std::string address =
                        fmt::format("127.{}.{}.{}", 1 + each / (250 * 250) % 250, 1 + each / 250 % 250, 1 + each % 250);
                    Testing::RawConnection line(port, isCrowd ? address.c_str() : "127.0.0.2");
                    line.Send(PostBytes("/options/photon", "application=test"));
                    line.ReadToEnd();
                }
            });
        }
    };
    // Each measure of a share differs from the next by a third on a busy machine, so the two take turns three times.
    const Bystander unattacked = Report("unattacked");
    std::vector<double> besideOne;
    std::vector<double> besideCrowd;
    for (int round = 0; round < 3; ++round) {
        ask(false);
        besideOne.push_back(Report("beside four askers from one address", 2).rate);
        ask(true);
        besideCrowd.push_back(Report("beside four askers from a crowd of new addresses", 2).rate);
    }
    std::ranges::sort(besideOne);
    std::ranges::sort(besideCrowd);
    Testing::Figure(fmt::format("a bystander's share beside four askers, from {} new addresses: {:.0f} %, from one: {:.0f} %",
                                asked.load(), 100 * besideCrowd[1] / unattacked.rate, 100 * besideOne[1] / unattacked.rate));
    EXPECT_GT(besideCrowd[1], unattacked.rate / 5);
}

}  // namespace
}  // namespace Backend

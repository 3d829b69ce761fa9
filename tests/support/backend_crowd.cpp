/*
 * Builds load and bulky records for tests that measure how a server answers under pressure.
 * Repeated requests run on the fixture's threads, which keep references to speakers in its deque;
 * adding speakers at the end leaves those references valid. Records are changed inside a server
 * request, either by inserting rows or through a player's own token, while clans are joined and
 * left through ordinary posts.
 */
#include "support/backend_crowd.h"

#include <algorithm>

#include "backend/server/call.h"
#include "backend/server/router.h"
#include "engine/http/url.h"
#include "support/engine_raw_connection.h"

namespace Backend {
namespace {

/// A tiny event, as the attacker sent 40,000 of them to each battle.
const Json kTinyEvent = Json::Object({{"type", 2}});

/// A new battle, and a batch of `events` tiny events to it.
void SendEventsToANewBattle(Speaker& player, std::size_t events) {
    // Each call starts a battle of its own, since the batch below has to name the id that this
    // answer brings.
    const Json started = player.Post("/battle/start", {{"json", R"({"room":{"name":"room-1"}})"}});
    const Json batch(Json::ItemList(events, kTinyEvent));
    player.Post("/battle/events", {{"battleId", started["battleId"].Dump()}, {"json", batch.Dump()}});
}

}  // namespace

void Crowd::FloodWithEvents(int senders) {
    for (int each = 0; each < senders; ++each) {
        Attack(Player(fmt::format("127.0.0.{}", 2 + each).c_str()), [](Speaker& attacker) {
            SendEventsToANewBattle(attacker, 40'000);
            SendEventsToANewBattle(attacker, 8'000);
        });
    }
}

// The threads keep the bare pointer, so the path must outlive them; a string literal does.
void Crowd::AskOverAndOver(const char* path) {
    for (const char* address : {"127.0.0.2", "127.0.0.3", "127.0.0.4", "127.0.0.5"})
        Attack(Player(address), [path](Speaker& attacker) { attacker.Post(path); });
}

void Swell(Backend::Player& player) {
    Json statistics = Json::Object();
    Json achievements = Json::Object();
    Json lessons = Json::Array();
    // Only the statistics are measured. The achievements reach the same size because Total7 and
    // Medal7 are equally long, and the loop stops at the first member that brings the text to
    // 16,000 characters or more.
    for (int member = 0; statistics.Dump().size() < 16'000; ++member) {
        statistics[fmt::format("Total{}", member)] = member;
        achievements[fmt::format("Medal{}", member)] = member;
        lessons.Push(member);
    }
    // These replace whatever the record held under the three keys; the rest of the profile stays.
    player.profile["OverallBattleStatistics"] = statistics;
    player.profile["Achievements"] = achievements;
    player.profile["CompletedTutorials"] = lessons;
}

// One request makes all the authors, and the ids come back in the order of creation.
std::vector<int> SwellAuthors(GameServer& server, int authors) {
    std::vector<int> ids;
    server.Requests().Run("/test/authors", "", [&](Call& call) {
        for (int each = 0; each < authors; ++each) {
            call.Db().Run("INSERT INTO players (profile, ledger) VALUES ('{}', '{}')");
            const int id = static_cast<int>(call.Db().LastInsertedId());
            Backend::Player& author = *call.FindPlayer(id);
            author.profile["NickName"] = fmt::format("Author{}", id);
            author.profile["Experience"] = 20'000;
            Swell(author);
            call.Db().Run("INSERT INTO chat_lines VALUES (NULL, 'country', ?, ?, 0, 'Anyone for a battle?')", {call.Now(), id});
            // Ratings rise with the order of creation: of three authors the first gets 0 and the
            // last 2, so no two are equal.
            call.Db().Run("INSERT INTO battles (player, result, ended_at, rating) VALUES (?, '{}', ?, ?)",
                          {id, call.Now(), std::int64_t{each}});
            ids.push_back(id);
        }
    });
    return ids;
}

// The token in the form is what lets the call find the player, so he must have signed up first.
// The change works on the record in place, within the request.
void Edit(GameServer& server, Speaker& player, const std::function<void(Backend::Player&)>& change) {
    server.Requests().Run("/test/edit", EncodeForm({{"token", player.token}}), [&](Call& call) { change(call.Me()); });
}

// Reads the id through an edit that changes nothing.
int IdOf(GameServer& server, Speaker& player) {
    int id = 0;
    Edit(server, player, [&](const Backend::Player& me) { id = me.id; });
    return id;
}

void FoundClan(GameServer& server, Speaker& founder, const std::string& name) {
    // Connects from the founder's own address and reads to the end before returning, so callers
    // can go on to use the clan. The answer itself is not checked.
    Testing::RawConnection line(PortOf(server), founder.From());
    line.Send(PostBytes("/public/clan/found", EncodeForm({{"token", founder.token}, {"name", name}})));
    line.ReadToEnd();
}

std::pair<double, double> TypicalSeconds(Speaker& first, std::string_view firstPath, Speaker& second,
                                         std::string_view secondPath) {
    const auto median = [](std::vector<double>& times) {
        // Only the middle element needs its sorted place: of 31 times it is index 15, with 15 on
        // either side, so a few slow outliers do not move it.
        std::ranges::nth_element(times, times.begin() + std::ssize(times) / 2);
        return times[times.size() / 2];
    };
    const auto timed = [](Speaker& asker, std::string_view path) {
        const auto start = SteadyClock::now();
        asker.Post(path);
        return SecondsSince(start);
    };
    std::vector<double> firstTimes;
    std::vector<double> secondTimes;
    // The two requests alternate, so a slow spell falls on both series.
    for (int each = 0; each < 31; ++each) {
        firstTimes.push_back(timed(first, firstPath));
        secondTimes.push_back(timed(second, secondPath));
    }
    return {median(firstTimes), median(secondTimes)};
}

// The pointers lead into the fixture's deque of players and hold as long as the fixture does. Each
// reader adds the friends from his own side only.
std::vector<Speaker*> Crowd::ReadersOf(const std::vector<int>& friends) {
    std::vector<Speaker*> readers;
    for (const char* address : {"127.0.0.2", "127.0.0.3", "127.0.0.4", "127.0.0.5"}) {
        Speaker& reader = Player(address);
        for (const int id : friends) reader.Post("/friends/add", {{"playerId", std::to_string(id)}});
        readers.push_back(&reader);
    }
    return readers;
}

void Crowd::AskUnread(const std::vector<Speaker*>& askers, const char* path) {
    for (Speaker* asker : askers) {
        // The request is built once, here on the calling thread, and its bytes are sent again over
        // a new connection in each round.
        Attack(*asker, [this, request = asker->Request(path)](Speaker& attacker) {
            Testing::RawConnection line(PortOf(server), attacker.From());
            line.Send(request);
            line.ReadToEnd();
        });
    }
}

Speaker& Crowd::SwollenClansCommander() {
    Speaker& commander = Player("127.0.0.6");
    // The silver is granted before the clan is founded, in the same edit that swells the record.
    Edit(server, commander, [](Backend::Player& player) {
        Swell(player);
        player.profile["Silver"] = 100'000;
    });
    FoundClan(server, commander, "Owls");
    // An address makes only a few new players a minute.
    for (const char* address :
         {"127.0.4.1", "127.0.4.2", "127.0.4.3", "127.0.4.4", "127.0.4.5", "127.0.4.6", "127.0.4.7", "127.0.4.8"}) {
        Speaker& member = Player(address);
        Edit(server, member, Swell);
        // The clan is named by the literal id 1, so this counts on it being the first one on the
        // server. Each member applies before the commander accepts him; eight of them and the
        // commander make nine.
        member.Post("/clan/apply", {{"clanId", "1"}});
        commander.Post("/clan/accept", {{"playerId", std::to_string(IdOf(server, member))}});
    }
    return commander;
}

Speaker& Crowd::InvitedClanAfterClan(int invitations) {
    Speaker& guest = Player("127.0.0.7");
    Speaker& founder = Player("127.0.0.8");
    // Granted once, this silver has to last for all the rounds below.
    Edit(server, founder, [](Backend::Player& player) { player.profile["Silver"] = 1'000'000'000; });
    const std::string guestId = std::to_string(IdOf(server, guest));
    // The order matters: the founder invites while he is still in the clan, and leaves before
    // founding the next. Three rounds go through Clan0, Clan1 and Clan2; with zero the guest comes
    // back uninvited.
    for (int each = 0; each < invitations; ++each) {
        FoundClan(server, founder, fmt::format("Clan{}", each));
        founder.Post("/clan/invite", {{"playerId", guestId}});
        founder.Post("/clan/leave");
    }
    return guest;
}

}  // namespace Backend

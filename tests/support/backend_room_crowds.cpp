/*
 * Builds room requests and drives crowds of room peers for tests of the room service under load.
 * HonestRoom returns a step that a Served runs again and again on its own thread under its lock,
 * and AllCameIn looks in through Read until the crowd shares one room. SecondsToARoom needs no
 * such thread: it pumps its own two peers on the caller's.
 */
#include "support/backend_room_crowds.h"

#include <fmt/format.h>

#include "engine/rooms/room_ticket.h"
#include "support/backend_speaker.h"

namespace Backend {

using Testing::PumpUntil;
using Testing::RoomPeer;
using Testing::RoomPeers;
namespace Protocol = Engine::Protocol;

std::string TicketOf(int player) {
    return Engine::IssueRoomTicket(kRoomsKey, std::to_string(player));
}

Protocol::CreateRoom NewRoom(int player) {
    return {.room = {}, .listedKeys = {}, .player = {.nickname = "p"}, .ticket = TicketOf(player), .memberKeys = {}};
}

Protocol::JoinRoom Joining(const std::string& room, int player) {
    return {.name = room, .player = {.nickname = "q"}, .ticket = TicketOf(player)};
}

Protocol::Raise Said(std::size_t bytes, std::uint8_t code) {
    return {.event = {.sender = Engine::kNoActor, .code = code, .content = Engine::Packet(bytes, 'x')},
            .receivers = Engine::Receivers::Others,
            .actors = {},
            .caching = Engine::Caching::None,
            .cacheKey = 0,
            .isReliable = true};
}

// The step never blocks: each call pumps every peer once and moves it on as far as its state
// allows. The peers and `steps` carry the progress from call to call.
Served::Step HonestRoom(int port, Honest honest) {
    return [port, honest, steps = 0](RoomPeers& peers) mutable {
        if (peers.empty()) {
            for (int each = 0; each < honest.players; ++each) {
                const std::string from = honest.household.empty() ? fmt::format("127.0.3.{}", each + 1) : honest.household;
                peers.push_back(std::make_unique<RoomPeer>(from.c_str(), port));
            }
        }
        // Served rests 2 ms between steps, so every 50th step comes after 100 ms or a little more.
        const bool isTalking = ++steps % 50 == 0;
        for (std::size_t each = 0; each < peers.size(); ++each) {
            RoomPeer& peer = *peers[each];
            peer.Pump();
            if (peer.isConnected && !peer.hasGreeted) peer.Greet();
            // Guests hold back until the master's room has a name, since they join it by that
            // name. `asked` keeps a peer from sending its request again at the next step.
            if (peer.isWelcome && peer.asked == 0 && (each == 0 || !peers[0]->room.empty())) {
                const int player = honest.firstPlayer + static_cast<int>(each);
                peer.Say(each == 0 ? Protocol::Request(NewRoom(player)) : Joining(peers[0]->room, player));
                peer.asked = 1;
            }
            if (isTalking && !peer.room.empty())
                peer.Say(Said(300, each == 0 ? honest.code : honest.guestCode.value_or(honest.code)));
        }
    };
}

// Takes two tickets, `player` for the host and the next number for the guest. The clock starts
// before the connections are made, so their cost counts too. Each of the three waits has ten
// seconds of its own, so the time returned may exceed ten.
std::optional<double> SecondsToARoom(int port, const char* from, int player) {
    RoomPeers pair;
    const auto start = SteadyClock::now();
    pair.push_back(std::make_unique<RoomPeer>(from, port));
    pair.push_back(std::make_unique<RoomPeer>(from, port));
    RoomPeer& host = *pair[0];
    RoomPeer& guest = *pair[1];
    if (!PumpUntil(pair, [&] { return host.isConnected && guest.isConnected; }, 10)) return std::nullopt;
    host.Greet();
    guest.Greet();
    host.Say(NewRoom(player));
    if (!PumpUntil(pair, [&] { return !host.room.empty(); }, 10)) return std::nullopt;
    guest.Say(Joining(host.room, player + 1));
    if (!PumpUntil(pair, [&] { return guest.room == host.room; }, 10)) return std::nullopt;
    return SecondsSince(start);
}

void ReportTimeToARoom(std::string_view attack, std::optional<double> seconds) {
    fmt::print("a newcomer's time to a room with a friend, {}: {}\n", attack,
               seconds ? fmt::format("{:.0f} ms", *seconds * 1000) : std::string("none within 10 s"));
}

bool AllIn(const RoomPeers& peers, std::size_t players) {
    // The size is compared first, because the list is empty until the first step has run. The
    // master's room must have a name, or peers that are all still outside would pass as being
    // together.
    return peers.size() == players && !peers[0]->room.empty() &&
           std::ranges::all_of(peers, [&](const auto& peer) { return peer->room == peers[0]->room; });
}

bool WaitUntil(const std::function<bool()>& done) {
    for (const auto start = SteadyClock::now(); !done() && SecondsSince(start) < 10;)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // Asks once more after the loop, so that a condition met during the last sleep still counts.
    return done();
}

bool AllCameIn(Served& honest, std::size_t players) {
    // Each poll takes the lock only for its own look, which lets the serving thread go on in
    // between.
    return WaitUntil([&] { return honest.Read([players](const RoomPeers& peers) { return AllIn(peers, players); }); });
}

}  // namespace Backend

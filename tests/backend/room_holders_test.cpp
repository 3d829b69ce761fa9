// Players who hold the room service's rooms and places from a few addresses, over ENet as a hostile player tried it: a
// newcomer still gets a room and a place, and the battles that are being played, households' too, keep theirs.
#include <atomic>
#include <set>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "backend/room_server.h"
#include "engine/rooms/network_objects.h"
#include "support/backend_room_crowds.h"

namespace Backend {
namespace {

using Testing::RoomPeer;
using Testing::RoomPeers;
namespace Protocol = Engine::Protocol;

/// A player alone with his bots, who spawns a bot's life every second or so from `household`, and counts them in `asked`.
Served::Step LoneBattle(int port, std::string household) {
    return [port, household, steps = 0](RoomPeers& peers) mutable {
        constexpr std::uint8_t kSpawnOrderCode = 50;
        if (peers.empty()) peers.push_back(std::make_unique<RoomPeer>(household.c_str(), port));
        RoomPeer& master = *peers[0];
        master.Pump();
        if (master.isConnected && !master.hasGreeted) master.Greet();
        if (master.isWelcome && master.asked == 0) {
            master.Say(NewRoom(50));
            master.asked = 1;
        }
        if (++steps % 400 == 0 && !master.room.empty()) {
            master.Say(Said(40, kSpawnOrderCode));
            ++master.asked;
        }
    };
}

/// Players from a number of addresses, each with as many, who open a room each or, refused, join one of their address, and
/// say a little every second so that they are never idle, but spawn and move nothing. A player who is hung up comes again as
/// a new one.
Served::Step RoomHolders(int port, std::atomic<int>& nextPlayer, std::size_t addresses, std::size_t playersEach) {
    return [port, &nextPlayer, addresses, playersEach](RoomPeers& peers) {
        const auto from = [&](std::size_t index) { return fmt::format("127.0.5.{}", index / playersEach + 1); };
        if (peers.empty()) {
            for (std::size_t index = 0; index < addresses * playersEach; ++index)
                peers.push_back(std::make_unique<RoomPeer>(from(index).c_str(), port));
        }
        for (std::size_t index = 0; index < peers.size(); ++index) {
            auto& peer = peers[index];
            if (peer->isHungUp) peer = std::make_unique<RoomPeer>(from(index).c_str(), port);
            peer->Pump();
            if (peer->isConnected && !peer->hasGreeted) {
                peer->Greet();
                peer->Say(NewRoom(++nextPlayer));
            }
            if (peer->refusal && peer->room.empty() && peer->asked == 0) {
                const std::size_t first = index - index % playersEach;
                peer->Say(Joining(peers[first]->room, ++nextPlayer));
                peer->asked = 1;
            }
            if (!peer->room.empty() && ++peer->asked % 500 == 0) peer->Say(Said(10));
        }
    };
}

/// The rooms that the peers hold, and their places in rooms.
std::pair<std::size_t, int> Holdings(const RoomPeers& peers) {
    std::set<std::string> rooms;
    int inRooms = 0;
    for (const auto& peer : peers) {
        if (peer->room.empty() || peer->isHungUp) continue;
        rooms.insert(peer->room);
        ++inRooms;
    }
    return {rooms.size(), inRooms};
}

TEST(RoomFloods, PlayersOfAFewAddressesLeaveANewcomerARoomAndAPlace) {
    RoomServer rooms("127.0.0.1", 0, {"local"}, nullptr, kRoomsKey);
    const int port = rooms.Port();
    const auto calm = SecondsToARoom(port, "127.0.0.9", 1);
    ReportTimeToARoom("unattacked", calm);
    ASSERT_TRUE(calm.has_value());

    // 16 addresses used to hold all 256 rooms, and 18 all 512 places.
    std::atomic<int> nextPlayer = 1000;
    Served holders(RoomHolders(port, nextPlayer, 18, 29));
    ASSERT_TRUE(WaitUntil([&] { return holders.Read(Holdings).second > 18 * 8; })) << "each address holds what it may";
    const auto attacked = SecondsToARoom(port, "127.0.0.10", 3);
    ReportTimeToARoom("while 18 addresses hold what rooms and places they may", attacked);
    EXPECT_TRUE(attacked.has_value());

    const auto [held, places] = holders.Read(Holdings);
    fmt::print("they hold {} rooms and {} places in rooms, having been {} players\n", held, places, nextPlayer - 1000);
    EXPECT_LE(held, 18u * 12);
    EXPECT_LE(places, 18 * 16);
    EXPECT_GT(places, 18 * 8) << "each address holds what it may";
}

TEST(RoomFloods, RoomsAndPlacesWhereNoBattleIsPlayedMakeWayForANewcomer) {
    std::atomic<double> skipped = 0;
    RoomServer rooms("127.0.0.1", 0, {"local"}, nullptr, kRoomsKey, [&] { return RoomServer::SteadySeconds() + skipped; });
    const int port = rooms.Port();
    // Households' battles, the oldest rooms of the service: two players whose clients stream their moving units, and one
    // alone with his bots, behind one address; and two households of two, in each of which one player sits still, waiting
    // for a unit or away from the game, while the other's units move.
    using Engine::NetworkObjects::kStreams;
    Served battle(HonestRoom(port, {.players = 2, .code = kStreams, .household = "127.0.4.1"}));
    Served lone(LoneBattle(port, "127.0.4.1"));
    Served guestAway(
        HonestRoom(port, {.players = 2, .code = kStreams, .guestCode = 1, .household = "127.0.4.2", .firstPlayer = 10}));
    Served masterAway(
        HonestRoom(port, {.players = 2, .code = 1, .guestCode = kStreams, .household = "127.0.4.3", .firstPlayer = 20}));
    // Each pair, with the one of them who hears the other's moving units.
    const std::pair<Served*, std::size_t> pairs[] = {{&battle, 0}, {&guestAway, 1}, {&masterAway, 0}};
    for (const auto& [pair, listener] : pairs) ASSERT_TRUE(AllCameIn(*pair, 2));
    ASSERT_TRUE(AllCameIn(lone, 1));
    const auto roomOf = [](const RoomPeers& peers) { return peers[0]->room; };
    const std::pair<Served*, std::string> played[] = {{&battle, battle.Read(roomOf)},
                                                      {&lone, lone.Read(roomOf)},
                                                      {&guestAway, guestAway.Read(roomOf)},
                                                      {&masterAway, masterAway.Read(roomOf)}};

    // 22 addresses with 12 players each held all 256 rooms, and 33 with 16 all 512 places, each player sending his room
    // something every five minutes: a newcomer was refused a room, or could not connect.
    constexpr int kAddresses = 33;
    constexpr std::size_t kHouseholdRooms = 4;
    std::atomic<int> nextPlayer = 1000;
    Served holders(RoomHolders(port, nextPlayer, kAddresses, 16));
    EXPECT_TRUE(WaitUntil([&] { return holders.Read(Holdings).first == 256 - kHouseholdRooms; })) << "all but the households'";
    const auto [held, places] = holders.Read(Holdings);
    fmt::print("{} addresses hold {} rooms and {} places in rooms\n", kAddresses, held, places);

    // A minute on, their rooms and places hold no battle, and the households' battles have gone on: the service has relayed
    // what each pair's moving units streamed since, and heard two of the lone player's spawns. A household that sat still
    // for a minute lost a place to a newcomer.
    const auto heard = [&](std::size_t each) {
        const auto [pair, listener] = pairs[each];
        return pair->Read([listener](const RoomPeers& peers) { return peers[listener]->eventBytes; });
    };
    const auto spawns = [](const RoomPeers& peers) { return std::pair(peers[0]->asked, peers[0]->IsAcknowledged()); };
    std::size_t heardBefore[std::size(pairs)] = {};
    for (std::size_t each = 0; each < std::size(pairs); ++each) heardBefore[each] = heard(each);
    const int spawnsBefore = lone.Read(spawns).first;
    skipped = 65;
    EXPECT_TRUE(WaitUntil([&] {
        for (std::size_t each = 0; each < std::size(pairs); ++each)
            if (heard(each) < heardBefore[each] + 5 * 300) return false;
        const auto [count, isAcknowledged] = lone.Read(spawns);
        return count >= spawnsBefore + 2 && isAcknowledged;
    })) << "each battle has gone on";

    for (const auto& [from, player] : {std::pair("127.0.0.10", 3), std::pair("127.0.0.11", 5)}) {
        const auto newcomer = SecondsToARoom(port, from, player);
        ReportTimeToARoom(fmt::format("while {} addresses hold what rooms and places they may", kAddresses), newcomer);
        EXPECT_TRUE(newcomer.has_value());
    }
    fmt::print("they have been {} players\n", nextPlayer - 1000);

    for (const auto& [players, room] : played) {
        players->Read([&](const RoomPeers& peers) {
            for (const auto& peer : peers) {
                EXPECT_FALSE(peer->isHungUp);
                EXPECT_EQ(peer->room, room);
                EXPECT_EQ(peer->lefts, 0);
            }
            return 0;
        });
    }
}

}  // namespace
}  // namespace Backend

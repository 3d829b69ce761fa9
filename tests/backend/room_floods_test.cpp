// Players who flood the room service or hold its rooms and places, tried again over ENet as a hostile player tried it: he
// gains nothing, the players beside him stay in their room, and a newcomer still gets a room and a place.
#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <set>
#include <thread>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "backend/room_server.h"
#include "engine/rooms/network_objects.h"
#include "engine/rooms/room_ticket.h"
#include "engine/rooms/send_budget.h"
#include "support/backend_speaker.h"
#include "support/engine_room_peer.h"

namespace Backend {
namespace {

using Testing::PumpUntil;
using Testing::RoomPeer;
using Testing::RoomPeers;
using Clock = std::chrono::steady_clock;
namespace Protocol = Engine::Protocol;

constexpr char kRoomsKey[] = "rooms";

double SecondsFrom(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

std::string TicketOf(int player) {
    return Engine::IssueRoomTicket(kRoomsKey, std::to_string(player));
}

Protocol::CreateRoom NewRoom(int player) {
    return {.room = {}, .listedKeys = {}, .player = {.nickname = "p"}, .ticket = TicketOf(player), .memberKeys = {}};
}

Protocol::JoinRoom Joining(const std::string& room, int player) {
    return {.name = room, .player = {.nickname = "q"}, .ticket = TicketOf(player)};
}

/// An event of `bytes` for the others in the room; by default one of the game's own, which spawns and moves no unit.
Protocol::Raise Said(std::size_t bytes, std::uint8_t code = 1) {
    return {.event = {.sender = Engine::kNoActor, .code = code, .content = Engine::Packet(bytes, 'x')},
            .receivers = Engine::Receivers::Others,
            .actors = {},
            .caching = Engine::Caching::None,
            .cacheKey = 0,
            .isReliable = true};
}

/// Peers that a thread of their own makes, feeds and pumps every few milliseconds for as long as this lives; the test reads
/// them in between.
class Served {
public:
    using Step = std::function<void(RoomPeers&)>;
    explicit Served(Step step)
        : m_thread([this, step = std::move(step)](const std::stop_token& stop) {
              for (; !stop.stop_requested(); std::this_thread::sleep_for(std::chrono::milliseconds(2))) {
                  const std::scoped_lock lock(m_mutex);
                  step(m_peers);
              }
          }) {}

    template <class Reader>
    auto Read(Reader reader) {
        const std::scoped_lock lock(m_mutex);
        return reader(std::as_const(m_peers));
    }

private:
    std::mutex m_mutex;
    RoomPeers m_peers;
    std::jthread m_thread;  ///< Last, so that it stops before the peers go.
};

/// Players in one room, the first its master, who each say a little ten times a second: events of `code`. They come from
/// addresses of their own, or all from `household`.
Served::Step HonestRoom(int port, int players = 6, std::uint8_t code = 1, std::string household = {}) {
    return [port, players, code, household, steps = 0](RoomPeers& peers) mutable {
        if (peers.empty()) {
            for (int each = 0; each < players; ++each) {
                const std::string from = household.empty() ? fmt::format("127.0.3.{}", each + 1) : household;
                peers.push_back(std::make_unique<RoomPeer>(from.c_str(), port));
            }
        }
        const bool isTalking = ++steps % 50 == 0;
        for (std::size_t each = 0; each < peers.size(); ++each) {
            RoomPeer& peer = *peers[each];
            peer.Pump();
            if (peer.isConnected && !peer.hasGreeted) peer.Greet();
            if (peer.isWelcome && peer.asked == 0 && (each == 0 || !peers[0]->room.empty())) {
                peer.Say(each == 0 ? Protocol::Request(NewRoom(1)) : Joining(peers[0]->room, static_cast<int>(each) + 1));
                peer.asked = 1;
            }
            if (isTalking && !peer.room.empty()) peer.Say(Said(300, code));
        }
    };
}

/// A player alone with his bots, who spawns a bot's life every second or so from `household`.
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
        if (++steps % 400 == 0 && !master.room.empty()) master.Say(Said(40, kSpawnOrderCode));
    };
}

/// Seconds until a newcomer from `from` has made a room and a friend of his has joined it, with no attacker in his way;
/// nothing if they did not within ten seconds.
std::optional<double> SecondsToARoom(int port, const char* from, int player) {
    RoomPeers pair;
    const auto start = Clock::now();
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
    return SecondsFrom(start);
}

void ReportTimeToARoom(std::string_view attack, std::optional<double> seconds) {
    fmt::print("a newcomer's time to a room with a friend, {}: {}\n", attack,
               seconds ? fmt::format("{:.0f} ms", *seconds * 1000) : std::string("none within 10 s"));
}

/// Whether all of an honest room's players are in it.
bool AllIn(const RoomPeers& peers, std::size_t players) {
    return peers.size() == players && !peers[0]->room.empty() &&
           std::ranges::all_of(peers, [&](const auto& peer) { return peer->room == peers[0]->room; });
}

/// Waits up to ten seconds for `done`, and says whether it came.
bool WaitUntil(const std::function<bool()>& done) {
    for (const auto start = Clock::now(); !done() && SecondsFrom(start) < 10;)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return done();
}

/// Waits up to ten seconds for all of an honest room's players to be in it.
bool AllCameIn(Served& honest, std::size_t players) {
    return WaitUntil([&] { return honest.Read([players](const RoomPeers& peers) { return AllIn(peers, players); }); });
}

/// A room service with six honest players in a room, beside whom an attacker tries his luck.
class BesideABattle : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(AllCameIn(honest, 6));
        room = honest.Read([](const RoomPeers& peers) { return peers[0]->room; });
    }

    /// The six are in their room, with their master, and have seen nobody leave it.
    void ExpectThemInTheirRoom() {
        honest.Read([&](const RoomPeers& peers) {
            const int master = peers[0]->actor;
            for (const auto& peer : peers) {
                EXPECT_FALSE(peer->isHungUp);
                EXPECT_EQ(peer->room, room);
                EXPECT_EQ(peer->master, master);
                EXPECT_EQ(peer->lefts, 0);
                for (const auto& other : peers) EXPECT_THAT(peer->leavers, testing::Not(testing::Contains(other->actor)));
            }
            return 0;
        });
    }

    RoomServer rooms{"127.0.0.1", 0, {"local"}, nullptr, kRoomsKey};
    const int port = rooms.Port();
    Served honest{HonestRoom(port)};
    std::string room;
};

TEST_F(BesideABattle, MembersWhoFloodTheirRoomCutOffOnlyThemselves) {
    const auto calm = SecondsToARoom(port, "127.0.0.9", 100);
    ReportTimeToARoom("unattacked", calm);
    ASSERT_TRUE(calm.has_value());

    // A member sends 2,500 events of 30 kB at once, 75 MB for the others, and again as a new player each time that he is
    // hung up. They used to cut off every other player of the room, and he became its master. Here three do, from three
    // addresses.
    constexpr int kFlooders = 3;
    std::atomic<int> entries = 0;
    std::atomic<int> hangUps = 0;
    std::atomic<bool> wasMaster = false;
    const auto attackStart = Clock::now();
    {
        const Served attacker([&, port = port, room = room, player = 1000](RoomPeers& peers) mutable {
            if (peers.empty()) peers.resize(kFlooders);
            for (std::size_t each = 0; each < peers.size(); ++each) {
                auto& me = peers[each];
                if (me && me->isHungUp) hangUps += me->entries > 0 ? 1 : 0;
                if (!me || me->isHungUp) me = std::make_unique<RoomPeer>(fmt::format("127.0.0.{}", 66 + each).c_str(), port);
                me->Pump();
                wasMaster = wasMaster || (me->actor != Engine::kNoActor && me->master == me->actor);
                if (me->isConnected && !me->hasGreeted) {
                    me->Greet();
                    me->Say(Joining(room, ++player));
                }
                if (me->room.empty() || me->asked > 0) continue;
                ++entries;
                const Protocol::Raise flood = Said(30'000);
                for (; me->asked < 2'500; ++me->asked) {
                    me->Say(flood);
                    if (me->asked % 20 == 0) me->Pump();
                }
            }
        });
        ASSERT_TRUE(WaitUntil([&] { return entries >= kFlooders; })) << "every flooder has come in and flooded";
        const auto attacked = SecondsToARoom(port, "127.0.0.10", 200);
        ReportTimeToARoom("while three members flood their room", attacked);
        ASSERT_TRUE(attacked.has_value());
        ASSERT_TRUE(WaitUntil([&] { return hangUps >= kFlooders; })) << "every flooder has been hung up";
    }
    fmt::print("the flooders entered {} times and were hung up {} times\n", entries.load(), hangUps.load());
    EXPECT_GE(hangUps.load(), 1);
    EXPECT_FALSE(wasMaster.load());

    // The six are in their room and have heard no more of the floods than the flooders' addresses may send: four members'
    // worth at once each, and four members' worth a second.
    ExpectThemInTheirRoom();
    const double kMostHeard =
        kFlooders * 4 * (Engine::SendBudget::kByteBurst + Engine::SendBudget::kBytesASecond * SecondsFrom(attackStart)) +
        Engine::SendBudget::kByteBurst;
    honest.Read([&](const RoomPeers& peers) {
        for (const auto& peer : peers) EXPECT_LT(static_cast<double>(peer->eventBytes), kMostHeard);
        return 0;
    });
}

/// Peers from two addresses that greet the service and send it large packets, each but its last fragment, as soon as it has
/// acknowledged the last one, until it has hung up on all of them or a minute has passed. Tells the kilobytes that the
/// process held at most meanwhile.
long HoardPackets(int port, int peers, int packetsEach) {
    RoomPeers hoarders;
    for (int each = 0; each < peers; ++each)
        hoarders.push_back(std::make_unique<RoomPeer>(fmt::format("127.0.8.{}", each % 2 + 1).c_str(), port));
    const auto all = [&](bool RoomPeer::* fact) {
        return std::ranges::all_of(hoarders, [&](auto& peer) { return *peer.*fact; });
    };
    EXPECT_TRUE(PumpUntil(hoarders, [&] { return all(&RoomPeer::isConnected); }, 10)) << "each connects";
    for (auto& peer : hoarders) peer->Greet();
    const ResidentPeak peak;
    int packets = 0;
    const auto isDone = [&] {
        for (auto& peer : hoarders) {
            if (peer->isHungUp || peer->asked >= packetsEach || !peer->IsAcknowledged()) continue;
            peer->SendAllButTheLastFragment(Protocol::kMaxPacketBytes);
            ++peer->asked, ++packets;
        }
        return all(&RoomPeer::isHungUp);
    };
    EXPECT_TRUE(PumpUntil(hoarders, isDone, 60)) << "each is hung up";
    fmt::print("{} peers that never finish their packets sent {} of them\n", peers, packets);
    return peak.Kilobytes();
}

TEST_F(BesideABattle, PeersWhoNeverFinishTheirPacketsHoldLittleAndAreHungUpAlone) {
    const long idle = ResidentKilobytes();

    // Peers that greet and then send 256 kB packets, each but its last fragment, held about 28 MB each: 16 from two addresses
    // took the service to 323 MB.
    const long held = HoardPackets(port, 16, 120) - idle;
    fmt::print("beside them the process held {} MB more than idle at most\n", held / 1024);
    EXPECT_LT(held, 64 << 10);

    // The battle beside them plays on.
    ExpectThemInTheirRoom();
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
    // A household's battles, the oldest rooms of the service: two players whose clients stream their moving units, and one
    // alone with his bots.
    constexpr char kHousehold[] = "127.0.4.1";
    Served battle(HonestRoom(port, 2, Engine::NetworkObjects::kStreams, kHousehold));
    Served lone(LoneBattle(port, kHousehold));
    ASSERT_TRUE(AllCameIn(battle, 2));
    ASSERT_TRUE(AllCameIn(lone, 1));
    const auto roomOf = [](const RoomPeers& peers) { return peers[0]->room; };
    const std::string played[] = {battle.Read(roomOf), lone.Read(roomOf)};

    // 22 addresses with 12 players each held all 256 rooms, and 33 with 16 all 512 places, each player sending his room
    // something every five minutes: a newcomer was refused a room, or could not connect.
    constexpr int kAddresses = 33;
    std::atomic<int> nextPlayer = 1000;
    Served holders(RoomHolders(port, nextPlayer, kAddresses, 16));
    std::this_thread::sleep_for(std::chrono::seconds(3));
    const auto [held, places] = holders.Read(Holdings);
    fmt::print("{} addresses hold {} rooms and {} places in rooms\n", kAddresses, held, places);
    EXPECT_EQ(held, 254u) << "all but the household's";

    // A minute on, their rooms and places hold no battle, and the household's battles have gone on.
    skipped = 61;
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    const auto newcomer = SecondsToARoom(port, "127.0.0.10", 3);
    ReportTimeToARoom(fmt::format("while {} addresses hold what rooms and places they may", kAddresses), newcomer);
    EXPECT_TRUE(newcomer.has_value());
    fmt::print("they have been {} players\n", nextPlayer - 1000);

    for (auto [players, room] : {std::pair(&battle, played[0]), std::pair(&lone, played[1])}) {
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

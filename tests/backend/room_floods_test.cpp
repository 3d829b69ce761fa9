// Players who flood the room service, tried again over ENet as a hostile player tried it: he gains nothing, the players
// beside him stay in their room, and a newcomer still gets a room and a place.
#include <atomic>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "backend/room_server.h"
#include "engine/rooms/send_budget.h"
#include "support/backend_room_crowds.h"
#include "support/backend_speaker.h"

namespace Backend {
namespace {

using Testing::RoomPeer;
using Testing::RoomPeers;
namespace Protocol = Engine::Protocol;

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
    const auto attackStart = SteadyClock::now();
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
        kFlooders * 4 * (Engine::SendBudget::kByteBurst + Engine::SendBudget::kBytesASecond * SecondsSince(attackStart)) +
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

}  // namespace
}  // namespace Backend

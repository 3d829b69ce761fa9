// The room host against players who speak its protocol to fill it, take rooms over or lock others out.
#include "engine/rooms/room_host.h"

#include <gmock/gmock.h>

#include "engine/rooms/room_ticket.h"
#include "engine/rooms/send_budget.h"
#include "engine/rooms/value_codec.h"

namespace Engine {
namespace {

using testing::ElementsAre;

constexpr char kTicketKey[] = "the game server's own";

/// One connection to the host, which keeps what it is told.
class Speaker {
public:
    Speaker(RoomHost& host, const std::string& address = "198.51.100.7")
        : m_host(host),
          id(host.Connect(
              [this](const Packet& packet, Delivery) {
                  receivedBytes += packet.size();
                  if (auto notice = Protocol::DecodeNotice(packet)) notices.push_back(std::move(*notice));
              },
              address)) {
        EXPECT_TRUE(Say(Protocol::Hello{"test", ""}));
    }

    bool Say(Protocol::Request request) { return m_host.Receive(id, Protocol::EncodeRequest(std::move(request))); }

    bool Create(const std::string& ticket, Protocol::RoomCard room = {}, std::vector<std::string> memberKeys = {},
                std::vector<std::string> listedKeys = {}) {
        return Say(Protocol::CreateRoom{.room = std::move(room),
                                        .listedKeys = std::move(listedKeys),
                                        .player = {.nickname = "p"},
                                        .ticket = ticket,
                                        .memberKeys = std::move(memberKeys)});
    }
    bool Join(const std::string& room, const std::string& ticket) {
        return Say(Protocol::JoinRoom{.name = room, .player = {.nickname = "p"}, .ticket = ticket});
    }

    template <class T>
    std::vector<T> Heard() const {
        std::vector<T> found;
        for (const auto& notice : notices) {
            if (const T* each = std::get_if<T>(&notice)) found.push_back(*each);
        }
        return found;
    }
    /// The room that it entered last; empty if none.
    std::string Room() const {
        const auto entries = Heard<Protocol::Entered>();
        return entries.empty() ? std::string() : entries.back().room.name;
    }
    std::optional<EntryRefusal> Refusal() const {
        const auto refusals = Heard<Protocol::Refused>();
        return refusals.empty() ? std::nullopt : std::optional(refusals.back().reason);
    }

    std::vector<Protocol::Notice> notices;
    std::size_t receivedBytes = 0;

private:
    RoomHost& m_host;

public:
    const PeerId id;
};

class HostileRoomPeers : public testing::Test {
protected:
    HostileRoomPeers() { host.RequireTickets(kTicketKey); }

    static std::string Ticket(int player) { return IssueRoomTicket(kTicketKey, std::to_string(player)); }

    double now = 100;
    RoomHost host{[this] { return now; }};
};

TEST_F(HostileRoomPeers, OnlyAPlayerWithATicketOfTheGameServerEntersARoom) {
    const std::string forged = "7." + std::string(128, '0');
    const std::string others = Ticket(8);
    const std::string cases[] = {"", "7", forged, IssueRoomTicket("another key", "7"), "7" + others.substr(1)};
    for (const std::string& ticket : cases) {
        Speaker peer(host);
        EXPECT_TRUE(peer.Create(ticket));
        EXPECT_EQ(peer.Refusal(), EntryRefusal::NoTicket) << ticket;
        EXPECT_EQ(host.RoomCount(), 0u) << ticket;
    }
    Speaker owner(host);
    ASSERT_TRUE(owner.Create(Ticket(7)));
    Speaker guest(host);
    EXPECT_TRUE(guest.Join(owner.Room(), forged));
    EXPECT_EQ(guest.Refusal(), EntryRefusal::NoTicket);
    EXPECT_TRUE(guest.Join(owner.Room(), Ticket(9)));
    EXPECT_EQ(guest.Room(), owner.Room());
}

TEST_F(HostileRoomPeers, OneTicketHoldsOnePlaceHoweverManyAddressesItComesFrom) {
    // Seventeen addresses used to open sixteen rooms each, all the host had.
    std::vector<std::unique_ptr<Speaker>> attackers;
    for (int address = 0; address < 17; ++address) {
        for (int room = 0; room < 16; ++room) {
            attackers.push_back(std::make_unique<Speaker>(host, fmt::format("203.0.113.{}", address)));
            ASSERT_TRUE(attackers.back()->Create(Ticket(666)));
        }
    }
    EXPECT_EQ(host.RoomCount(), 1u);
    EXPECT_EQ(attackers.front()->Heard<Protocol::Left>().size(), 1u) << "the older place is given up";

    // A player who comes back on a new connection takes his own place again, and anybody else gets one.
    Speaker bystander(host, "192.0.2.1");
    EXPECT_TRUE(bystander.Create(Ticket(1)));
    EXPECT_FALSE(bystander.Room().empty());
    Speaker friendOfHis(host, "192.0.2.1");
    EXPECT_TRUE(friendOfHis.Join(bystander.Room(), Ticket(2)));
    EXPECT_EQ(friendOfHis.Room(), bystander.Room());
}

TEST_F(HostileRoomPeers, AGreetedPeerThatStaysOutOfTheRoomsIsIdle) {
    Speaker lounger(host);
    Speaker player(host);
    now += 50;
    ASSERT_TRUE(player.Create(Ticket(1)));
    EXPECT_FALSE(host.IsIdle(lounger.id));
    now += 11;
    EXPECT_TRUE(host.IsIdle(lounger.id));
    EXPECT_FALSE(host.IsIdle(player.id)) << "in a room for the whole battle";
    EXPECT_TRUE(host.IsInRoom(player.id));

    // Out of the room, the time starts again.
    now += 600;
    ASSERT_TRUE(player.Say(Protocol::LeaveRoom{}));
    EXPECT_FALSE(host.IsInRoom(player.id));
    now += 30;
    EXPECT_FALSE(host.IsIdle(player.id));
    now += 31;
    EXPECT_TRUE(host.IsIdle(player.id));
}

TEST_F(HostileRoomPeers, ARepeatedLobbyRequestIsAnsweredWithTheListOnce) {
    std::vector<std::unique_ptr<Speaker>> owners;
    for (int room = 0; room < 40; ++room) {
        owners.push_back(std::make_unique<Speaker>(host, fmt::format("203.0.113.{}", room)));
        ASSERT_TRUE(owners.back()->Create(Ticket(room), {.name = {}, .properties = {{"note", Packet(1000, 'x')}}}, {}, {"note"}));
    }
    Speaker asker(host);
    ASSERT_TRUE(asker.Say(Protocol::JoinLobby{}));
    const std::size_t list = asker.receivedBytes;
    EXPECT_GT(list, 40'000u);
    for (int repeat = 0; repeat < 1000; ++repeat) ASSERT_TRUE(asker.Say(Protocol::JoinLobby{}));
    EXPECT_LT(asker.receivedBytes - list, 1000 * 16u) << "each repeat used to send all of it again";
    const auto lists = asker.Heard<Protocol::RoomList>();
    EXPECT_EQ(lists.size(), 1001u) << "every request is answered, so the client knows that it is in the lobby";
    EXPECT_TRUE(lists.back().isComplete);
}

TEST_F(HostileRoomPeers, AllRoomsTogetherKeepNoMoreThanTheHostsBudgetForLateJoiners) {
    // 256 rooms that kept 4 MB each took the server from 61 MB to over a gigabyte.
    constexpr std::size_t kEventBytes = 30'000;
    std::vector<std::unique_ptr<Speaker>> owners;
    std::size_t kept = 0;
    for (int room = 0; room < 255; ++room) {
        owners.push_back(std::make_unique<Speaker>(host, fmt::format("203.0.113.{}", room)));
        ASSERT_TRUE(owners.back()->Create(Ticket(room)));
        const Protocol::Raise raise{.event = {.sender = kNoActor, .code = 1, .content = Packet(kEventBytes, 'x')},
                                    .receivers = Receivers::Others,
                                    .actors = {},
                                    .caching = Caching::WhileRoomLives,
                                    .cacheKey = 0,
                                    .isReliable = true};
        // Past its part, the host refuses the owner, whose link then hangs up: this one stays for the next room.
        while (owners.back()->Say(raise)) kept += kEventBytes;
    }
    EXPECT_EQ(host.RoomCount(), 255u);
    EXPECT_LE(kept, 128u * 1024 * 1024);
    EXPECT_GT(kept, 100u * 1024 * 1024) << "each room kept its part";

    // A battle's own events, tens of kilobytes, are kept in the last room all the same.
    Speaker owner(host);
    ASSERT_TRUE(owner.Create(Ticket(1000)));
    for (int spawn = 0; spawn < 100; ++spawn) {
        ASSERT_TRUE(owner.Say(Protocol::Raise{.event = {.sender = kNoActor, .code = 50, .content = Packet(500, 'x')},
                                              .receivers = Receivers::All,
                                              .actors = {},
                                              .caching = Caching::WhileRoomLives,
                                              .cacheKey = spawn,
                                              .isReliable = true}));
    }
}

/// A room with its master and two other players, the first of whom tries to take it over.
class ARoomOfThree : public HostileRoomPeers {
protected:
    void SetUp() override {
        const Protocol::RoomCard card{.name = {},
                                      .isOpen = true,
                                      .isVisible = true,
                                      .playerCount = 0,
                                      .maxPlayers = 10,
                                      .properties = {{"map", EncodeValue(7)}, {"clans", EncodeValue(ValueList{})}}};
        ASSERT_TRUE(master.Create(Ticket(1), card, {"clans"}));
        ASSERT_TRUE(member.Join(master.Room(), Ticket(2)));
        ASSERT_TRUE(other.Join(master.Room(), Ticket(3)));
    }

    static Protocol::Raise Raised(const std::string& text, Caching caching) {
        return {.event = {.sender = kNoActor, .code = 1, .content = EncodeValue(text)},
                .receivers = Receivers::All,
                .actors = {},
                .caching = caching,
                .cacheKey = 0,
                .isReliable = true};
    }

    static std::vector<std::string> Texts(const Speaker& speaker) {
        std::vector<std::string> texts;
        for (const auto& event : speaker.Heard<Protocol::Event>())
            texts.push_back(fmt::format("{} from {}", DecodeValue(event.content).Get<std::string>(), event.sender));
        return texts;
    }

    Speaker master{host};
    Speaker member{host};
    Speaker other{host};
};

TEST_F(ARoomOfThree, OnlyTheMasterChangesTheRoom) {
    const Protocol::RoomChange takeOvers[] = {
        {.writer = kNoActor, .isOpen = false, .isVisible = {}, .properties = {}},
        {.writer = kNoActor, .isOpen = {}, .isVisible = false, .properties = {}},
        {.writer = kNoActor, .isOpen = {}, .isVisible = {}, .properties = {{"map", EncodeValue(9)}}},
        {.writer = kNoActor, .isOpen = {}, .isVisible = {}, .properties = {{"clans", EncodeValue(ValueList{4})}, {"x", {}}}},
    };
    for (const auto& change : takeOvers) EXPECT_TRUE(member.Say(change)) << "a refused change does not cut the writer off";
    EXPECT_TRUE(master.Heard<Protocol::RoomChange>().empty()) << "nobody else hears of them";

    // The writer is told how the room really is, which its client takes for the answer to its own change.
    const auto answers = member.Heard<Protocol::RoomChange>();
    ASSERT_EQ(answers.size(), std::size(takeOvers));
    EXPECT_EQ(answers[0].writer, 2);
    EXPECT_EQ(answers[0].isOpen, true);
    EXPECT_EQ(answers[1].isVisible, true);
    EXPECT_EQ(DecodeValue(answers[2].properties.at(0).value).Get<int>(), 7);
    EXPECT_TRUE(DecodeValue(answers[3].properties.at(1).value).IsNull()) << "a property that the room lacks";

    // A fourth player still gets in.
    Speaker newcomer(host);
    ASSERT_TRUE(newcomer.Join(master.Room(), Ticket(4)));
    EXPECT_EQ(newcomer.Room(), master.Room());

    // What members may write they write, and the master writes anything.
    ASSERT_TRUE(member.Say(Protocol::RoomChange{.properties = {{"clans", EncodeValue(ValueList{4})}}}));
    ASSERT_TRUE(master.Say(Protocol::RoomChange{.isOpen = false}));
    const auto heard = other.Heard<Protocol::RoomChange>();
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].writer, 2);
    EXPECT_EQ(heard[1].writer, 1);
    Speaker late(host);
    ASSERT_TRUE(late.Join(master.Room(), Ticket(5)));
    EXPECT_EQ(late.Refusal(), EntryRefusal::Closed);
}

TEST_F(ARoomOfThree, OnlyTheMastersEventsAreKeptForTheRoomsLife) {
    std::vector<std::string> seen;
    host.Watch([&](const RoomNews& news) {
        if (news.kind == RoomNews::Kind::Relayed) seen.push_back(fmt::format("{} {}", news.player, news.actor == news.master));
    });
    ASSERT_TRUE(member.Say(Raised("taken over", Caching::WhileRoomLives)));
    ASSERT_TRUE(member.Say(Raised("his own", Caching::WhileSenderStays)));
    ASSERT_TRUE(member.Say(Raised("passing", Caching::None)));
    ASSERT_TRUE(master.Say(Raised("the room's", Caching::WhileRoomLives)));
    EXPECT_THAT(Texts(other), ElementsAre("his own from 2", "passing from 2", "the room's from 1"));
    EXPECT_THAT(seen, ElementsAre("2 false", "2 false", "1 true")) << "who the game server says sent them, and the master";

    Speaker late(host);
    ASSERT_TRUE(late.Join(master.Room(), Ticket(4)));
    EXPECT_THAT(Texts(late), ElementsAre("his own from 2", "the room's from 1"));
    ASSERT_TRUE(member.Say(Protocol::LeaveRoom{}));
    Speaker later(host);
    ASSERT_TRUE(later.Join(master.Room(), Ticket(5)));
    EXPECT_THAT(Texts(later), ElementsAre("the room's from 1"));
}

TEST_F(ARoomOfThree, AMasterThatHasHandedTheRoleOnNoLongerSpeaksForTheRoom) {
    // What it sends before it hears of the move is refused, so that only one client at a time makes the room's objects and
    // its bots: two that both made one would give them one id. It used to be taken for three seconds more.
    ASSERT_TRUE(master.Say(Protocol::MasterChange{.master = 2}));
    ASSERT_TRUE(master.Say(Raised("too late", Caching::WhileRoomLives)));
    ASSERT_TRUE(master.Say(Protocol::RoomChange{.isOpen = false}));
    ASSERT_TRUE(master.Say(Raised("his own", Caching::WhileSenderStays)));
    ASSERT_TRUE(member.Say(Raised("the new master's", Caching::WhileRoomLives)));
    EXPECT_THAT(Texts(other), ElementsAre("his own from 1", "the new master's from 2"));
    EXPECT_TRUE(other.Heard<Protocol::RoomChange>().empty());
    Speaker late(host);
    ASSERT_TRUE(late.Join(master.Room(), Ticket(4)));
    EXPECT_THAT(Texts(late), ElementsAre("his own from 1", "the new master's from 2"));

    // The same holds for one whose role the host moved because he fell silent.
    host.SetSilent(member.id, true);
    ASSERT_EQ(master.Heard<Protocol::MasterChange>().back().master, 1);
    ASSERT_TRUE(member.Say(Raised("from the silent one", Caching::WhileRoomLives)));
    ASSERT_TRUE(master.Say(Raised("the room's again", Caching::WhileRoomLives)));
    EXPECT_THAT(Texts(other), ElementsAre("his own from 1", "the new master's from 2", "the room's again from 1"));
}

/// An unreliable event of `bytes` for the others, as a stream is sent.
Protocol::Raise Stream(std::size_t bytes) {
    return {.event = {.sender = kNoActor, .code = 201, .content = Packet(bytes, 's')},
            .receivers = Receivers::Others,
            .actors = {},
            .caching = Caching::None,
            .cacheKey = 0,
            .isReliable = false};
}

TEST_F(ARoomOfThree, AMemberPaysForWhatItSendsAndNobodyElseDoes) {
    // Ten minutes of a master twice as busy as in a real battle: 40 streams of 750 bytes a second, and every ten seconds a
    // hundred events at once, as when the bots spawn.
    for (int tick = 0; tick < 10 * 60 * 40; ++tick, now += 1.0 / 40) {
        ASSERT_TRUE(master.Say(Stream(750))) << "at " << tick / 40.0 << " s";
        for (int spawn = 0; spawn < 100 && tick % 400 == 0; ++spawn) ASSERT_TRUE(master.Say(Stream(500)));
    }

    // A burst of large events, or of many small ones, overdraws the sender's budget, whose link then hangs up: the others
    // have heard no more of it than its burst, and are not cut off. Quiet for a minute, a sender has its burst back.
    const std::size_t heardBefore = other.receivedBytes;
    struct Flood {
        std::size_t bytes;
        std::size_t mostSent;
    };
    for (const Flood flood : {Flood{30'000, static_cast<std::size_t>(SendBudget::kByteBurst / 30'000)},
                              Flood{10, static_cast<std::size_t>(SendBudget::kRequestBurst)}}) {
        now += 60;
        std::size_t sent = 0;
        while (sent < 100'000 && member.Say(Stream(flood.bytes))) ++sent;
        EXPECT_LE(sent, flood.mostSent) << flood.bytes;
        EXPECT_GE(sent, flood.mostSent * 9 / 10) << flood.bytes;
    }
    EXPECT_LT(other.receivedBytes - heardBefore, 2 * SendBudget::kByteBurst);
    host.Disconnect(member.id);
    EXPECT_EQ(host.RoomCount(), 1u);
    EXPECT_TRUE(host.IsInRoom(other.id));
    EXPECT_TRUE(master.Say(Stream(750)));
    EXPECT_TRUE(master.Heard<Protocol::MasterChange>().empty()) << "the master keeps its role";
}

TEST_F(ARoomOfThree, AMemberThatSendsItsRoomNothingForLongIsIdle) {
    // A player alone with the bots sends an event now and then; its client samples the service's time every second.
    for (int spell = 0; spell < 5; ++spell) {
        for (int second = 0; second < 150; ++second, now += 1) ASSERT_TRUE(master.Say(Protocol::Ping{}));
        EXPECT_FALSE(host.IsIdle(master.id)) << "after a quiet spell of two and a half minutes";
        ASSERT_TRUE(master.Say(Stream(100)));
    }
    // The others never sent anything.
    EXPECT_TRUE(host.IsIdle(member.id));
    for (int second = 0; second < 301; ++second, now += 1) ASSERT_TRUE(master.Say(Protocol::Ping{}));
    EXPECT_TRUE(host.IsIdle(master.id)) << "time samples are not play";
}

}  // namespace
}  // namespace Engine

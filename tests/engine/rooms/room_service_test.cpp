/*
 * Tests room clients against one room host inside a single test world, with most cases run twice:
 * over in-process links and over UDP on the loopback address. The fixture owns the host, the
 * optional UDP listener and the players. Each player has its own scene and records its callbacks
 * as text. Settling alternates serving the listener with running a world frame, so a test makes a
 * request, settles, and then compares what each side recorded. Two tests run in real time through
 * a faulty line, and the last one drives the host directly with encoded packets.
 */
#include <limits>

#include "engine/rooms/local_link.h"
#include "engine/rooms/network_objects.h"
#include "engine/rooms/register_rooms.h"
#include "engine/rooms/room_client.h"
#include "engine/rooms/room_host.h"
#include "engine/rooms/room_ticket.h"
#include "engine/rooms/transform_smoother.h"
#include "engine/rooms/udp_link.h"
#include "support/engine_bad_line.h"
#include "support/engine_world.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Streams a number and takes one remote call.
class Beacon final : public Component, public StreamObserver, public NetworkCreationListener {
public:
    // The label travels as the first creation value, which is how a test finds the same object
    // again in another player's scene. The remote call is registered on each copy's view under the
    // name that tests pass to Call.
    void OnNetworkCreated(NetworkView& made, int) override {
        view = made;
        label = made.CreationData().at(0).Get<std::string>();
        made.AddRemoteCall("Ring", *this, &Beacon::Ring);
    }
    void OnWriteStream(ValueList& stream) override {
        ++writes;
        // OnReadStream takes just the first value, so each stream also checks that a reader may
        // leave values behind.
        stream = {level, "left unread"};
    }
    void OnReadStream(StreamReader& stream) override { level = stream.Read<int>(); }

    Handle<NetworkView> view;
    std::string label;
    std::vector<int> rings;
    int level = 0;
    // Counts the streams gathered from this copy. Tests measure the send rate with it and reset it
    // between phases.
    int writes = 0;

private:
    void Ring(int tone) { rings.push_back(tone); }
};

/// A client with a scene of its own, which writes down what it hears.
class Player final : public RoomListener {
public:
    // The client is bound in the scene's container before any object is made there. The maker puts
    // objects under this scene's top, which keeps the players' copies apart although they all
    // share one world.
    Player(World& world, LinkOpener links) : client(world), m_scene(world.AddScene("player")) {
        Container::CreateFor(m_scene).Bind<RoomClient>().ToInstance(client);
        client.UseLinks(std::move(links));
        client.AddListener(*this);
        client.Objects().SetMaker([this](const std::string& path, const Vec3& position, const Quat& rotation) -> SceneObject& {
            heard.push_back("object");
            return Instantiate(path, {position, rotation, &m_scene.Top()});
        });
    }
    // Objects go at the end of a frame, so one frame is run here. The client is a member and
    // outlives this body, so it still exists while the scene's objects are torn down.
    ~Player() override {
        World::Current().Unload(m_scene);
        World::Current().RunFrame();
    }

    // The creation data holds the label alone. A level set afterwards reaches other players
    // through the stream.
    Beacon& Make(const std::string& label, ViewOwner owner) {
        return *client.Objects().Instantiate("Beacon", Vec3(0), Quat(), owner, {label})->GetComponent<Beacon>();
    }
    // Searches this player's scene only, so a null result means that this player has no copy,
    // whatever the others hold.
    Beacon* Find(const std::string& label) {
        for (const auto& beacon : m_scene.Top().GetComponentsInChildren<Beacon>()) {
            if (beacon->label == label) return beacon.Get();
        }
        return nullptr;
    }
    // Empties the record, so that the next check sees just what came after this call.
    std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }

    void OnConnected() override { heard.push_back("connected"); }
    void OnConnectedToMaster() override { heard.push_back("master server"); }
    void OnDisconnected(DisconnectCause cause) override { heard.push_back(EnumName(cause)); }
    // Appends every notice instead of keeping a current list: a room that changes twice appears
    // several times, and back() is the latest news.
    void OnRoomListChanged(std::span<const RoomInfo> rooms) override { listed.insert(listed.end(), rooms.begin(), rooms.end()); }
    void OnCreatedRoom() override { heard.push_back("created"); }
    void OnJoinedRoom() override { heard.push_back("joined"); }
    // Refusals stay out of the heard list. The last reason remains until another replaces it; a
    // later success does not clear it.
    void OnJoinRoomFailed(EntryRefusal reason) override { refusal = reason; }
    void OnCreateRoomFailed(EntryRefusal reason) override { refusal = reason; }
    void OnPlayerLeft(const RoomPlayer& player) override { heard.push_back(fmt::format("left {}", player.actor)); }
    void OnMasterSwitched(const RoomPlayer& player) override { heard.push_back(fmt::format("master {}", player.actor)); }
    void OnRoomEvent(const RoomEvent& event) override { heard.push_back(fmt::format("{} from {}", event.content, event.sender)); }

    RoomClient client;
    std::vector<std::string> heard;
    std::vector<RoomInfo> listed;
    std::optional<EntryRefusal> refusal;

private:
    Scene& m_scene;
};

enum class Transport { InProcess, Udp };

class RoomService : public Testing::WorldTest, public testing::WithParamInterface<Transport> {
protected:
    // The prefab names Beacon as a component, so the class is registered along with the file. Port
    // 0 lets the system pick a free port, which Links reads back from the listener. In the
    // in-process case the listener stays empty, and the helpers test for that.
    RoomService() {
        RegisterRooms(world);
        Classes().Add<Beacon>("Beacon");
        Write("resources/Beacon.json",
              R"({"name": "Beacon", "components": {"NetworkView": {}, "Beacon": {}, "TransformSmoother": {}}})");
        if (GetParam() == Transport::Udp) listener.emplace(*host, "127.0.0.1", 0);
    }

    LinkOpener Links() { return listener ? UdpLinksTo("127.0.0.1", listener->Port()) : LocalLinksTo(host); }

    /// Loopback delivers inside the sending call, so a few frames settle any exchange.
    void Settle(int frames = 10) {
        // The listener is served before the frame, so what clients sent in the previous frame is
        // answered in time for this one.
        while (frames-- > 0) {
            if (listener) listener->Serve({});
            world.RunFrame();
        }
    }

    // Players are held by pointer because each client keeps a reference to its player as listener,
    // and tests keep references too; growing the vector must not move them. The check also empties
    // the record, so later ones start clean.
    Player& Connect() {
        Player& player = *players.emplace_back(std::make_unique<Player>(world, Links()));
        player.client.Connect();
        Settle();
        EXPECT_THAT(player.TakeHeard(), ElementsAre("connected", "master server"));
        return player;
    }

    // Each call connects a new player, who becomes the first member and master of a new room. Its
    // "created" and "joined" are taken out of the record here.
    Player& Create(const RoomOptions& options = {}) {
        Player& player = Connect();
        player.client.CreateRoom(options);
        Settle();
        EXPECT_THAT(player.TakeHeard(), ElementsAre("created", "joined"));
        return player;
    }

    // Unlike Create, this leaves "joined" in the new player's record, so tests that compare the
    // whole record expect it first.
    Player& Join(Player& other) {
        Player& player = Connect();
        player.client.JoinRoom(other.client.Room()->name);
        Settle();
        return player;
    }

    // Players go in the order they connected, while the host, the listener and the world that they
    // use still exist.
    ~RoomService() override {
        for (auto& player : players) player.reset();
    }

    // Seconds added to the host's clock. The host reads it through the lambda below at each call,
    // so raising it lets the host's time limits pass without running frames.
    double hostHeadStart = 0;
    std::shared_ptr<RoomHost> host = std::make_shared<RoomHost>([this] { return Time::Real() + hostHeadStart; });
    // Declared after the host that it serves, and so destroyed before it.
    std::optional<UdpListener> listener;
    std::vector<std::unique_ptr<Player>> players;
};

TEST_P(RoomService, ListsOnlyVisibleRoomsAndTheirListedProperties) {
    Player& owner = Create({.maxPlayers = 4, .properties = {{"map", 7}, {"secret", 1}}, .listedKeys = {"map"}});
    Player& watcher = Connect();
    watcher.client.JoinLobby();
    Settle();
    // Gives the second notice, hiding the room gives the third, and the write of 9 to the hidden
    // room must give none. That makes three in all, counting the one for joining the lobby.
    owner.client.SetRoomProperty("map", 8);
    owner.client.SetRoomVisible(false);
    owner.client.SetRoomProperty("map", 9);
    Settle();

    ASSERT_EQ(watcher.listed.size(), 3u);
    // "secret" is a room property too, but not among the listed keys, so the lobby must not see
    // it.
    EXPECT_EQ(watcher.listed[0].properties, (RoomProperties{{"map", 7}}));
    EXPECT_EQ(watcher.listed[0].playerCount, 1);
    EXPECT_EQ(watcher.listed[1].Property("map"), Value(8));
    EXPECT_FALSE(watcher.listed[1].isRemoved);
    EXPECT_TRUE(watcher.listed[2].isRemoved);
}

TEST_P(RoomService, RefusesUnknownClosedAndFullRoomsAndThenCreates) {
    // Building this table creates the closed and the full room, each with its own owner. The three
    // reasons differ, so a reason left over from the case before would fail the comparison.
    const std::pair<std::string, EntryRefusal> cases[] = {
        {"nowhere", EntryRefusal::UnknownRoom},
        {Create({.isOpen = false}).client.Room()->name, EntryRefusal::Closed},
        {Create({.maxPlayers = 1}).client.Room()->name, EntryRefusal::Full},
    };
    Player& player = Connect();
    for (const auto& [name, reason] : cases) {
        player.client.JoinRoom(name);
        Settle();
        EXPECT_EQ(player.refusal, reason) << name;
    }
    // Outside a room, an event is turned down by the return value at once. After three refusals
    // the same connection must still be able to create a room.
    EXPECT_FALSE(player.client.RaiseEvent(1, "too early"));
    EXPECT_TRUE(player.client.CreateRoom({}));
    Settle();
    EXPECT_TRUE(player.client.IsMaster());
}

TEST_P(RoomService, AMemberWhoIsNotTheMasterWritesOnlyWhatMembersMayAndSeesTheRoomAsItIs) {
    Player& ann = Create({.properties = {{"map", 7}, {"clans", ValueList{}}}, .memberKeys = {"clans"}});
    Player& bob = Join(ann);
    // The calls return true because the client applies and sends the write. It is the host that
    // turns it down, and settling brings the old state back.
    EXPECT_TRUE(bob.client.SetRoomOpen(false));
    EXPECT_TRUE(bob.client.SetRoomVisible(false));
    // Mixes a key that members may not write with one they may. The next call writes the allowed
    // key alone, so "clans" ends as {4} either way, while "map" must stay 7.
    EXPECT_TRUE(bob.client.SetRoomProperties({{"map", 9}, {"clans", ValueList{4}}}));
    EXPECT_TRUE(bob.client.SetRoomProperty("clans", ValueList{4}));
    EXPECT_FALSE(bob.client.Room()->isOpen) << "read locally at once, as any write";
    Settle();
    for (const Player* each : {&ann, &bob}) {
        EXPECT_TRUE(each->client.Room()->isOpen);
        EXPECT_TRUE(each->client.Room()->isVisible);
        EXPECT_EQ(each->client.RoomProperty("map"), Value(7));
        EXPECT_EQ(each->client.RoomProperty("clans"), Value(ValueList{4}));
    }
    // A third player's entry depends on the host's own state, not on the copies that the first two
    // hold.
    Player& cid = Join(ann);
    EXPECT_TRUE(cid.client.InRoom()) << "a closed room used to refuse him";
    EXPECT_TRUE(bob.client.InRoom());
}

TEST_P(RoomService, AHostThatAsksForTicketsLetsInOnlyTheirHolders) {
    host->RequireTickets("key");
    Player& ann = Connect();
    ann.client.CreateRoom({});
    Settle();
    EXPECT_EQ(ann.refusal, EntryRefusal::NoTicket);
    // The ticket is set after connecting and the test does not reconnect, so it has to count for
    // the next request on the same connection.
    ann.client.Settings().ticket = IssueRoomTicket("key", "1");
    ann.client.CreateRoom({});
    Settle();
    EXPECT_TRUE(ann.client.IsMaster());
}

TEST_P(RoomService, ASecondRoomOfTheSameKindWaitsForTheFirstToOpen) {
    const RoomOptions battle{.isOpen = false, .properties = {{"map", 7}, {"mine", 1}}, .listedKeys = {"map"}};
    Player& ann = Create(battle);
    Player& bob = Connect();
    bob.client.JoinLobby();
    Settle();
    // "map" is listed and equal, "mine" differs but is not listed. The refusal shows that listed
    // properties decide whether two rooms are of the same kind.
    bob.client.CreateRoom({.isOpen = false, .properties = {{"map", 7}, {"mine", 2}}, .listedKeys = {"map"}});
    Settle();
    EXPECT_EQ(bob.refusal, EntryRefusal::BeingOpened);
    EXPECT_TRUE(bob.client.InLobby());
    EXPECT_TRUE(Create({.isOpen = false, .properties = {{"map", 8}}, .listedKeys = {"map"}}).client.InRoom()) << "another map";

    ann.client.SetRoomOpen(true);
    Settle();
    // Opening the first room is the latest change in the lobby, so back() is that room and not the
    // one with map 8.
    ASSERT_TRUE(bob.listed.back().isOpen);
    bob.client.JoinRoom(bob.listed.back().name);
    Settle();
    EXPECT_EQ(bob.client.Room()->name, ann.client.Room()->name);

    // One whose creator never opens it holds nobody up for long.
    Player& cid = Create(battle);
    // Moves the host's clock alone. The wait for cid's closed room runs out, so an equal room may
    // be created beside it; Create itself checks that this succeeds.
    hostHeadStart += 9;
    EXPECT_NE(Create(battle).client.Room()->name, cid.client.Room()->name);
}

TEST_P(RoomService, AWriteIsReadAtOnceAndTheLastOneWinsEverywhere) {
    Player& ann = Create();
    Player& bob = Join(ann);
    bob.client.SetRoomProperty("turn", 1);
    // Lets the host take in bob's 1 before ann writes 2. Over UDP both packets would otherwise
    // wait for the next serving.
    if (listener) listener->Serve({});
    ann.client.SetRoomProperty("turn", 2);
    for (int frame = 0; frame < 5; ++frame) {
        // Checked before each frame: the notice of bob's older 1 may reach ann after her own
        // write, and must not show through even for one frame.
        EXPECT_EQ(ann.client.RoomProperty("turn"), Value(2));
        Settle(1);
    }
    EXPECT_EQ(bob.client.RoomProperty("turn"), Value(2));
}

TEST_P(RoomService, EventsReachTheirReceivers) {
    Player& ann = Create();
    Player& bob = Join(ann);
    Player& cid = Join(ann);
    bob.client.RaiseEvent(1, "all", {Receivers::All});
    bob.client.RaiseEvent(1, "others", {Receivers::Others});
    bob.client.RaiseEvent(1, "master", {Receivers::Master});
    // Actors are numbered in order of entry: ann 1, bob 2, cid 3. This one is for cid alone.
    bob.client.RaiseEvent(1, "listed", {.receivers = Receivers::Listed, .actors = {3}});
    Settle();
    EXPECT_THAT(ann.heard, ElementsAre("all from 2", "others from 2", "master from 2"));
    // The sender gets back just the event for all. Ann's record has no "joined", since Create took
    // it.
    EXPECT_THAT(bob.heard, ElementsAre("joined", "all from 2"));
    EXPECT_THAT(cid.heard, ElementsAre("joined", "all from 2", "others from 2", "listed from 2"));
}

TEST_P(RoomService, ALateJoinerGetsWhatIsStillCachedInOrder) {
    Player& ann = Create();
    Player& bob = Join(ann);
    // This object and the event "brief" last only as long as bob stays, so his leaving must drop
    // both from what a later joiner is sent.
    bob.Make("gone with bob", ViewOwner::Player);
    bob.client.RaiseEvent(1, "brief", {Receivers::All, Caching::WhileSenderStays});
    Settle();
    ann.client.RaiseEvent(1, "lasting", {Receivers::All, Caching::WhileRoomLives});
    // Stands between two cached events, so the joiner's record shows that objects and events are
    // replayed in one common order.
    ann.Make("flag", ViewOwner::Room).level = 5;
    ann.client.RaiseEvent(1, "after the flag", {Receivers::All, Caching::WhileSenderStays});
    // Made and destroyed before anyone joins, so the joiner must not hear of it: its record holds
    // a single "object", the flag.
    ann.client.Objects().Destroy(*ann.Make("destroyed", ViewOwner::Player).view);
    bob.client.Disconnect();
    Settle();

    Player& cid = Join(ann);
    EXPECT_THAT(cid.heard, ElementsAre("joined", "lasting from 1", "object", "after the flag from 1"));
    // Bob's number 2 is not given out again after he has left.
    EXPECT_EQ(cid.client.LocalActor(), 3);
    // The level is not creation data, so it must have come by a stream after cid joined.
    EXPECT_EQ(cid.Find("flag")->level, 5);
}

TEST_P(RoomService, WhenTheMasterLeavesItsObjectsGoAndTheRoomsFollowTheRole) {
    Player& ann = Create();
    Player& bob = Join(ann);
    Player& cid = Join(ann);
    ann.Make("ann's", ViewOwner::Player);
    const int flagId = ann.Make("flag", ViewOwner::Room).view->ViewId();
    Settle();
    ASSERT_TRUE(bob.Find("ann's"));
    bob.heard.clear();
    ann.heard.clear();

    ann.client.Disconnect();
    // Disconnecting calls no listener from inside the call; the cause arrives in a later frame.
    EXPECT_THAT(ann.heard, IsEmpty());
    Settle();
    EXPECT_THAT(ann.heard, ElementsAre("Requested"));
    EXPECT_FALSE(ann.Find("flag"));
    EXPECT_THAT(bob.TakeHeard(), ElementsAre("left 1", "master 2"));
    EXPECT_FALSE(bob.Find("ann's"));
    // The flag lives on under its old id, so the new master must not be given that id for another
    // object of the room.
    EXPECT_NE(bob.client.Objects().AllocateViewId(ViewOwner::Room), flagId);

    // Only the master may pass the role on: cid is refused, and bob, who holds the role now, can
    // hand it to actor 3.
    EXPECT_FALSE(cid.client.SetMaster(3));
    bob.client.SetMaster(3);
    Settle();
    // Cid is master now, so its copy of the room's object is the one that is streamed, and bob's
    // copy follows.
    cid.Find("flag")->level = 9;
    Settle();
    EXPECT_THAT(bob.heard, ElementsAre("master 3"));
    EXPECT_EQ(bob.Find("flag")->level, 9);
}

TEST_P(RoomService, AnObjectOfTheRoomThatTheLastMasterMakesBeforeItHearsOfTheMoveGoesAgain) {
    // The room service takes the room's objects from its master alone, so the object would be nowhere but on its maker.
    Player& ann = Create();
    Player& bob = Join(ann);
    Settle();
    // Asks the host to move the role. Until the answer is heard, the client goes on acting as
    // master, and the object below is made in that gap.
    ASSERT_TRUE(ann.client.SetMaster(2));
    ASSERT_TRUE(ann.client.IsMaster()) << "it has not heard yet";
    ann.Make("too late", ViewOwner::Room);
    Settle();
    EXPECT_FALSE(ann.client.IsMaster());
    EXPECT_FALSE(ann.Find("too late"));
    EXPECT_FALSE(bob.Find("too late"));
    bob.Make("the room's", ViewOwner::Room);
    Settle();
    EXPECT_TRUE(ann.Find("the room's"));
}

TEST_P(RoomService, RemoteCallsRunAtOnceOnTheSenderAndCheckTheirArguments) {
    Player& ann = Create();
    Player& bob = Join(ann);
    Beacon& beacon = ann.Make("bell", ViewOwner::Player);
    // The sender's own call runs inside Call, before any frame, so the ring is there at once. The
    // calls to Others below must leave the sender's list alone.
    beacon.view->Call("Ring", Receivers::All, {1});
    EXPECT_THAT(beacon.rings, ElementsAre(1));
    // Ring takes one int. A float and a pair of ints are both dropped by the receiver, and the
    // good call after them must still run, hence 1 and 4 on bob's copy.
    beacon.view->Call("Ring", Receivers::Others, {2.0f});
    beacon.view->Call("Ring", Receivers::Others, {3, 3});
    beacon.view->Call("Ring", Receivers::Others, {4});
    Settle();
    EXPECT_THAT(beacon.rings, ElementsAre(1));
    EXPECT_THAT(bob.Find("bell")->rings, ElementsAre(1, 4));
}

TEST_P(RoomService, StreamsTwentyTimesASecondAndPlaysPosesBackBehindAcrossTheClocksWrap) {
    // Starts the host's clock at most 2.5 s short of where a signed 32-bit count of milliseconds
    // overflows, so the service time turns negative before the test ends.
    hostHeadStart = std::numeric_limits<std::int32_t>::max() / 1000.0 - 2.5;
    Player& ann = Create();
    Player& bob = Join(ann);
    Beacon& runner = ann.Make("runner", ViewOwner::Player);
    constexpr float kSpeed = 6;
    for (int frame = 1; frame <= 120; ++frame) {
        runner.Owner().SetPosition({kSpeed * frame / 60, 0, 0});
        // One frame at a time, since the observer's pose is compared with the runner's in each. At
        // frame 60 the runner is at 6 and bob's copy should be near 6 * (1 - 0.15) = 5.1. The
        // tolerance of 0.25 is about 2.5 frames of movement, and the first 30 frames are left for
        // playback to start.
        Settle(1);
        // 0.15 s of back time, give or take the frames that the clocks are apart.
        if (frame > 30) ASSERT_NEAR(bob.Find("runner")->Owner().Position().x, kSpeed * (frame / 60.0f - 0.15f), 0.25f) << frame;
    }
    // 120 frames at 60 a second are 2 s, which makes 40 writes at 20 a second.
    EXPECT_NEAR(runner.writes, 40, 1);
    EXPECT_LT(ann.client.ServiceTime(), 0);
}

TEST_P(RoomService, AStreamIsWrittenAsOftenAloneInTheRoomAsWithOthersThere) {
    Player& ann = Create();
    Beacon& beacon = ann.Make("beacon", ViewOwner::Player);
    // 60 frames are one second, so about 20 writes are due.
    Settle(60);
    EXPECT_NEAR(beacon.writes, 20, 1) << "what an observer gathers is handed over even when nobody reads it";

    Player& bob = Join(ann);
    // Reset after the join, because the frames spent on joining have already added writes.
    beacon.writes = 0;
    beacon.level = 7;
    Settle(60);
    EXPECT_NEAR(beacon.writes, 20, 1);
    EXPECT_EQ(bob.Find("beacon")->level, 7);
}

TEST_P(RoomService, HangsUpOnAPeerThatBreaksTheProtocolAndServesTheRest) {
    Player& ann = Create();
    const Packet hello = Protocol::EncodeRequest(Protocol::Hello{});
    // Each case ends in a packet that must cost the peer its link: a request before any hello, a
    // lone byte 200, a hello short of its last byte, and an event from a peer that is in no room.
    const std::vector<Packet> cases[] = {
        {Protocol::EncodeRequest(Protocol::JoinLobby{})},
        {hello, {200}},
        {hello, Packet(hello.begin(), hello.end() - 1)},
        {hello, Protocol::EncodeRequest(Protocol::Raise{})},
    };
    for (const auto& packets : cases) {
        // Uses a bare link without a room client, so that the test alone decides which packets are
        // sent.
        const auto link = Links()();
        for (const Packet& packet : packets) link->Send(packet, Delivery::Reliable);
        for (int frame = 0; frame < 10; ++frame) {
            Settle(1);
            while (link->Receive()) continue;
        }
        EXPECT_EQ(link->GetHealth(), Link::Health::HungUp);
    }
    ASSERT_TRUE(ann.client.InRoom());

    // The text alone is as long as a whole request may be, so with the fields around it the
    // request is over the limit. Ann was the only member, so her room goes with her.
    ann.client.RaiseEvent(1, std::string(Protocol::kMaxRequestBytes, 'x'));
    Settle();
    EXPECT_THAT(ann.heard, ElementsAre("ClosedByHost"));
    EXPECT_EQ(host->RoomCount(), 0u);
}

TEST_P(RoomService, BloatedRoomsDoNotShutOthersOutOfTheLobby) {
    constexpr int kRooms = 10;
    // Ten rooms with 30,000 listed characters each make a room list of more than 300,000 bytes.
    // The longer settling below gives it time to arrive, and each room must be listed once.
    for (int room = 0; room < kRooms; ++room)
        Create({.properties = {{"junk", std::string(30'000, 'x')}}, .listedKeys = {"junk"}});
    Player& ann = Connect();
    ann.client.JoinLobby();
    Settle(100);
    EXPECT_TRUE(ann.client.InLobby());
    EXPECT_EQ(ann.listed.size(), kRooms);
}

// The same seed gives the same battle whatever else reads the time: on a virtual clock the service time is the frame's.
TEST_P(RoomService, TellsTheFramesServiceTimeHoweverOftenTheClockIsRead) {
    RoomClient& client = Connect().client;
    const double before = client.ServiceSeconds();
    // The reads would show in the comparison below if the service time followed the clock and not
    // the frame.
    for (int read = 0; read < 1000; ++read) static_cast<void>(Time::Real());
    EXPECT_EQ(client.ServiceSeconds(), before);
    world.RunFrame();
    EXPECT_NEAR(client.ServiceSeconds() - before, Clock::kVirtualStep, 1e-3);
}

TEST_P(RoomService, PingsItsRegionsPassAfterPass) {
    RoomClient& client = players.emplace_back(std::make_unique<Player>(world, Links()))->client;
    client.ConnectToNameServer();
    Settle();
    // The second pass shows that a finished pass leaves the client ready to ping again.
    for (int pass = 0; pass < 2; ++pass) {
        client.PingRegions();
        EXPECT_TRUE(client.IsPingingRegions());
        Settle();
        EXPECT_FALSE(client.IsPingingRegions());
        EXPECT_GE(client.Regions().at(0).ping, 0);
    }
}

/// Only a real line loses datagrams.
class RoomServiceOverUdp : public RoomService {};

TEST_P(RoomServiceOverUdp, AMasterWhoTalksOnALossyLineKeepsTheRoomUntilItFallsSilent) {
    // The master's line: round trips of 300 ms, a quarter of the datagrams lost each way. The link's acknowledgements fall
    // behind for a second at a time, while the master's streams keep coming. The guest's line is sound, so that what it
    // hears is what the room host decided, when it decided.
    std::optional<Testing::BadLine> masterLine(std::in_place, listener->Port(),
                                               Testing::BadLine::Faults{.delay = 150, .jitter = 25, .loss = 0.25f});
    using Clock = std::chrono::steady_clock;
    // In real time, which the line and the link keep.
    const auto runFor = [&](double seconds, Player* talker, const std::function<bool()>& until = {}) {
        const auto end = Clock::now() + std::chrono::duration<double>(seconds);
        auto nextWord = Clock::now();
        while (Clock::now() < end && !(until && until())) {
            if (talker && Clock::now() >= nextWord) {
                talker->client.RaiseEvent(1, "still here", {.isReliable = false});
                nextWord = Clock::now() + std::chrono::milliseconds(50);
            }
            listener->Serve(std::chrono::milliseconds(2));
            world.RunFrame();
        }
    };
    const auto join = [&](int port, Player* talker) -> Player& {
        Player& player =
            *players.emplace_back(std::make_unique<Player>(world, UdpLinksTo("127.0.0.1", static_cast<std::uint16_t>(port))));
        player.client.Connect();
        runFor(10, talker, [&] { return player.client.IsReady(); });
        return player;
    };
    Player& master = join(masterLine->Port(), nullptr);
    master.client.CreateRoom({});
    runFor(10, nullptr, [&] { return master.client.InRoom(); });
    // The guest connects straight to the listener. The master goes on talking meanwhile, or it
    // could be taken for silent before the measured part begins.
    Player& guest = join(listener->Port(), &master);
    guest.client.JoinRoom(master.client.Room()->name);
    runFor(10, &master, [&] { return guest.client.InRoom(); });
    ASSERT_TRUE(guest.client.InRoom());
    guest.TakeHeard();

    runFor(8, &master);
    EXPECT_TRUE(master.client.IsMaster());
    // "master server" would match as well, but it was taken out with the record before the
    // measured 8 s.
    const auto isSwitch = [](const std::string& line) { return line.starts_with("master"); };
    EXPECT_EQ(std::ranges::count_if(guest.TakeHeard(), isSwitch), 0) << "the master was never taken for gone";

    // The master's line goes dead, with no goodbye.
    masterLine.reset();
    const auto cut = Clock::now();
    runFor(5, nullptr, [&] { return guest.client.IsMaster(); });
    EXPECT_TRUE(guest.client.IsMaster());
    EXPECT_LT(std::chrono::duration<double>(Clock::now() - cut).count(), 2) << "seconds";
}

TEST_P(RoomServiceOverUdp, AMemberCutOffForSecondsIsKeptAndCaughtUpAtOnce) {
    // The link gives a peer up after 10 s with nothing acknowledged. A lost packet is tried again after a wait that doubled
    // with each try, so after a cut of 8 s the next try came seconds late, and the peer was given up before it. Once the
    // wait stopped at a second, the words said in the cut still came up to a second after the line was back.
    Testing::BadLine line(listener->Port(), {});
    using Clock = std::chrono::steady_clock;
    Player& owner = Create();
    Player& guest =
        *players.emplace_back(std::make_unique<Player>(world, UdpLinksTo("127.0.0.1", static_cast<std::uint16_t>(line.Port()))));
    guest.client.Connect();
    // The condition is asked once per round, before serving, and may act as well as test: the cut
    // below does its talking inside it.
    const auto runUntil = [&](double seconds, const std::function<bool()>& until) {
        const auto end = Clock::now() + std::chrono::duration<double>(seconds);
        while (Clock::now() < end && !until()) {
            listener->Serve(std::chrono::milliseconds(2));
            world.RunFrame();
        }
    };
    runUntil(5, [&] { return guest.client.IsReady(); });
    guest.client.JoinRoom(owner.client.Room()->name);
    runUntil(5, [&] { return guest.client.InRoom(); });
    ASSERT_TRUE(guest.client.InRoom());
    guest.TakeHeard();
    owner.TakeHeard();

    // Both sides keep talking into the cut. The condition returns false, so all 8 s pass, which
    // stays under the 10 s after which a peer is given up.
    line.Cut(true);
    const auto cut = Clock::now();
    int said = 0;
    runUntil(8, [&] {
        // Word n + 1 is due 200 * n ms after the cut, so about 40 are said on each side. Both
        // lines carry the same number, as it is raised once per round.
        if (Clock::now() - cut > std::chrono::milliseconds(200 * said)) {
            guest.client.RaiseEvent(1, fmt::format("word {}", ++said), {});
            owner.client.RaiseEvent(1, fmt::format("answer {}", said), {});
        }
        return false;
    });
    line.Cut(false);
    const auto mended = Clock::now();
    // The last word and the last answer must both get through, which shows that each direction has
    // caught up.
    const std::string last = fmt::format("word {} from 2", said);
    const std::string lastAnswer = fmt::format("answer {} from 1", said);
    runUntil(5, [&] { return std::ranges::count(owner.heard, last) > 0 && std::ranges::count(guest.heard, lastAnswer) > 0; });
    EXPECT_LT(std::chrono::duration<double>(Clock::now() - mended).count(), 0.6) << "seconds to catch up";
    EXPECT_TRUE(guest.client.InRoom());
    EXPECT_THAT(guest.heard, testing::Contains(lastAnswer));
    EXPECT_THAT(owner.heard, testing::Contains(last));
    // The owner's record was last emptied before the cut, so this covers the cut and the recovery.
    EXPECT_THAT(owner.heard, testing::Not(testing::Contains("left 2")));
}

TEST(RoomHost, ASilentMasterHandsTheRoomToAMemberWhoIsHeard) {
    // The clock stands still, so silence comes just from the calls to SetSilent and not from
    // passing time.
    RoomHost host([] { return 0.0; });
    std::map<PeerId, std::vector<int>> masters;
    std::vector<PeerId> peers;
    for (int count = 0; count < 3; ++count) {
        // The id is known only once Connect returns, so the callback keeps the index and looks the
        // id up when a master change arrives.
        const PeerId peer = host.Connect([&masters, &peers, count](const Packet& packet, Delivery) {
            const auto notice = Protocol::DecodeNotice(packet);
            if (const auto* change = notice ? std::get_if<Protocol::MasterChange>(&*notice) : nullptr)
                masters[peers[static_cast<std::size_t>(count)]].push_back(change->master);
        });
        peers.push_back(peer);
        ASSERT_TRUE(host.Receive(peer, Protocol::EncodeRequest(Protocol::Hello{"test", ""})));
        // The first peer creates a room without giving a name, and the others join it by the name
        // the host gave it. They become actors 1, 2 and 3.
        const Protocol::Request entry = count == 0 ? Protocol::Request(Protocol::CreateRoom{})
                                                   : Protocol::Request(Protocol::JoinRoom{.name = "room-1", .player = {}});
        ASSERT_TRUE(host.Receive(peer, Protocol::EncodeRequest(entry)));
    }
    host.SetSilent(peers[1], true);
    EXPECT_TRUE(masters.empty()) << "a silent member who is not the master changes nothing";
    host.SetSilent(peers[0], true);
    // Actor 2 is still silent, so the role skips it and goes to 3.
    EXPECT_THAT(masters[peers[2]], ElementsAre(3)) << "the first member who is heard";
    // Being heard again does not give actor 1 the role back. It returns when 3 falls silent, as 2
    // is silent too. The check reads the list of the silent peers[1], which still gets the
    // notices.
    host.SetSilent(peers[0], false);
    host.SetSilent(peers[2], true);
    EXPECT_THAT(masters[peers[1]], ElementsAre(3, 1));
    // Leaves 2 and 3, both silent. As soon as 3 is heard it takes the role, and its list grows by
    // that one change.
    host.Disconnect(peers[0]);
    host.SetSilent(peers[2], false);
    EXPECT_THAT(masters[peers[2]], ElementsAre(3, 1, 3)) << "the master left, and its successor is silent";
}

INSTANTIATE_TEST_SUITE_P(Links, RoomService, testing::Values(Transport::InProcess, Transport::Udp),
                         [](const auto& test) { return test.param == Transport::Udp ? "Udp" : "InProcess"; });
// A separate suite, so the tests above are not run again for it. With Udp as its one parameter the
// listener always exists, and its tests use it unchecked.
INSTANTIATE_TEST_SUITE_P(Links, RoomServiceOverUdp, testing::Values(Transport::Udp), [](const auto&) { return "Udp"; });

}  // namespace
}  // namespace Engine

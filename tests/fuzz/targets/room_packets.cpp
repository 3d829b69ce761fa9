/*
 * Feeds packets to both ends of the room protocol. The host's door hands each parcel to one of
 * three peers and checks that whatever the host sends back can be decoded. The client's door puts
 * each parcel into an inbox, from which a scripted link passes it to the shared room client during
 * the next frame; before that, the parcel's label may make the client ask for something, so that
 * the notice can meet a request in progress. Host, client and world live on between inputs, so
 * each Feed has to end by disconnecting.
 */
#include <deque>

#include "engine/assets/checkout.h"
#include "engine/rooms/network_objects.h"
#include "engine/rooms/network_view.h"
#include "engine/rooms/room_client.h"
#include "engine/rooms/room_host.h"
#include "engine/rooms/transform_smoother.h"
#include "engine/rooms/value_codec.h"
#include "engine/scene/world.h"
#include "fuzz/fuzz_target.h"
#include "fuzz/targets/parcels.h"

namespace Fuzzing {
namespace {

using namespace Engine;
using namespace Engine::Protocol;

const std::vector<Property> kRoomProperties{{"map", EncodeValue(1)}, {"clans", EncodeValue(std::vector{-1, 4})}};
// Copies kRoomProperties, which must stay above it: constants of one file are initialised in the
// order they are written.
const RoomCard kRoom{"room-1", true, true, 2, 3, kRoomProperties};

/// Requests of three peers to the room host. A parcel's label names its peer; one that is hung up on comes back as a new one.
class RoomHostDoor final : public Door {
public:
    std::vector<std::string> Seeds() override {
        const auto from = [](std::uint8_t peer, Request request) { return Parcel{peer, EncodeRequest(std::move(request))}; };
        const Raise cached{{0, 1, {7}}, Receivers::Listed, {1, 2}, Caching::WhileSenderStays, 5};
        const PlayerCard player{0, "Ann", kRoomProperties};
        // One conversation: the peers say hello, peer 0 creates the room that the others join by
        // its name, and the event cached with 5 is later removed by the same 5.
        return {Pack({from(0, Hello{"game"}), from(1, Hello{"game"}), from(2, Hello{"game", "local"}), from(2, JoinLobby{}),
                      from(0, CreateRoom{kRoom, {"map"}, player}), from(0, cached), from(1, JoinRoom{"room-1", player}),
                      from(1, RoomChange{0, false, true, kRoomProperties}), from(0, MasterChange{2}), from(1, Uncache{5}),
                      from(2, Ping{}), from(2, JoinRoom{"room-1", player}), from(1, LeaveRoom{})})};
    }

    void Feed(std::string_view input) override {
        std::array peers{Connect(), Connect(), Connect()};
        for (const auto& [label, packet] : Unpack(input)) {
            // Any label finds a peer: 4 % 3 gives peer 1. The reference lets a replacement take
            // over the slot for the parcels that follow.
            PeerId& peer = peers[label % peers.size()];
            // The new peer is connected before the old one is disconnected, since the arguments
            // are evaluated first.
            if (!m_host.Receive(peer, packet)) m_host.Disconnect(std::exchange(peer, Connect()));
        }
        for (const PeerId peer : peers) m_host.Disconnect(peer);
        Insist(m_host.RoomCount() == 0, "rooms end with their last player");
    }

private:
    PeerId Connect() {
        return m_host.Connect(
            [](const Packet& packet, Delivery) { Insist(DecodeNotice(packet).has_value(), "a client can read the host"); });
    }

    // The clock stands still, so what the host does depends on the packets alone and not on how
    // long a run takes.
    RoomHost m_host{[] { return 0.0; }};
};

/// A link that hands out what has been put into an inbox.
class ScriptedLink final : public Link {
public:
    explicit ScriptedLink(std::optional<Packet>& inbox) : m_inbox(inbox) {}

    void Send(const Packet&, Delivery) override {}
    // Taking a packet empties the inbox, so each is delivered once and a second call in the same
    // frame finds nothing.
    std::optional<Packet> Receive() override { return std::exchange(m_inbox, std::nullopt); }
    Health GetHealth() const override { return Health::Open; }
    int RoundTripMilliseconds() const override { return 0; }

private:
    // A reference, so that a link made once also hands out the packets put in later. The inbox has
    // to outlive the link.
    std::optional<Packet>& m_inbox;
};

/// What the client asks for before a notice arrives.
enum Wish : std::uint8_t { kNothing, kJoinLobby, kCreateRoom, kJoinRoom, kChangeRoom, kHandOver, kLeaveRoom, kWishCount };

/// Notices of a host to the room client, one a frame. A parcel's label is a `Wish`.
class RoomClientDoor final : public Door {
public:
    RoomClientDoor() {
        MuteLog();
        Rooms().UseLinks([this] { return std::make_unique<ScriptedLink>(m_inbox); });
        // Builds any object asked for without loading a prefab, so every path gives a view that
        // can be moved and called. The remote call is registered under the name that the seed
        // uses.
        Rooms().Objects().SetMaker([this](const std::string& path, const Vec3&, const Quat&) -> SceneObject& {
            SceneObject& object = m_world.CreateObject(path);
            auto& view = object.AddComponent<NetworkView>();
            auto& smoother = object.AddComponent<TransformSmoother>();
            view.Observe(smoother);
            view.AddRemoteCall("SetBackTime", smoother, &TransformSmoother::SetBackTime);
            return object;
        });
    }

    std::vector<std::string> Seeds() override {
        const auto after = [](Wish wish, Notice notice) { return Parcel{wish, EncodeNotice(std::move(notice))}; };
        const auto objectEvent = [&](int kind, const ValueList& content) {
            return after(kNothing,
                         Event{1, static_cast<std::uint8_t>(RoomClient::kFirstReservedCode + kind), EncodeValue(content)});
        };
        // The same id runs through the creation, the poses, the remote call and the last event of
        // the seed, so that all of them concern one view.
        constexpr int kView = 3 * NetworkObjects::kFixedIdLimit + 1;
        const auto pose = [&](int time) { return objectEvent(3, {time, kView, ValueList{Value(ValueList{Vec3(1), Quat()})}}); };
        const Parcel welcome = after(kNothing, Welcome{1000, {"local"}});
        const Entered entered{kRoom, {{1, "Ann", kRoomProperties}, {2, "Bo"}}, 2, 1};
        return {
            Pack({welcome, after(kJoinLobby, RoomList{true, {kRoom}}), after(kJoinRoom, Refused{}), after(kCreateRoom, entered),
                  after(kChangeRoom, RoomChange{2, true, false, kRoomProperties}), after(kNothing, PlayerJoined{{3, "Cy"}}),
                  after(kNothing, MasterChange{2}), after(kHandOver, PlayerLeft{3, 1}), after(kLeaveRoom, Left{})}),
            Pack({welcome, after(kJoinRoom, entered), objectEvent(0, {kView, "Crate", Vec3(0), Quat(), ValueList{7}}), pose(900),
                  pose(1000), objectEvent(2, {kView, "SetBackTime", ValueList{0.1f}}), after(kNothing, Pong{1050}),
                  objectEvent(1, {kView})})};
    }

    void Feed(std::string_view input) override {
        RoomClient& client = Rooms();
        client.Connect();
        for (auto& [label, packet] : Unpack(input)) {
            // The wish comes before the notice, so that the answer finds the client waiting for
            // it. Label 10 gives 10 % 7 = 3, which is kJoinRoom.
            Ask(client, static_cast<Wish>(label % kWishCount));
            m_inbox = std::move(packet);
            m_world.RunFrame();
            Insist(!client.InRoom() || (client.Room() && client.FindPlayer(client.LocalActor())), "a client in a room knows it");
        }
        client.Disconnect();
        // A last frame after disconnecting, so that the next input does not start with work left
        // from this one.
        m_world.RunFrame();
    }

private:
    static void Ask(RoomClient& client, Wish wish) {
        if (wish == kJoinLobby) client.JoinLobby();
        if (wish == kCreateRoom) client.CreateRoom({});
        if (wish == kJoinRoom) client.JoinRoom(kRoom.name);
        // The value is a newly allocated view id, so this wish exercises the allocation too.
        if (wish == kChangeRoom) client.SetRoomProperty("view", client.Objects().AllocateViewId());
        if (wish == kHandOver) client.SetMaster(1);
        if (wish == kLeaveRoom) client.LeaveRoom();
    }

    std::optional<Packet> m_inbox;
    World m_world{CheckoutFolder() / "data", Clock::kVirtualDate};
};

}  // namespace

std::unique_ptr<Door> OpenRoomHost() {
    return std::make_unique<RoomHostDoor>();
}

std::unique_ptr<Door> OpenRoomClient() {
    return std::make_unique<RoomClientDoor>();
}

}  // namespace Fuzzing

#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/rooms/hosted_room.h"
#include "engine/rooms/send_budget.h"

namespace Engine {

/// What happened in a room, for whoever watches the host.
struct RoomNews {
    enum class Kind { Entered, Left, Relayed };

    Kind kind = Kind::Entered;
    const std::string& room;
    PeerId peer = 0;
    const std::string& nickname;
    int actor = kNoActor;             ///< The peer's number in the room.
    int master = kNoActor;            ///< The room's master as the news happens.
    std::uint8_t code = 0;            ///< Of a relayed event.
    ByteSpan content;                 ///< Of a relayed event.
    Caching caching = Caching::None;  ///< Of a relayed event.
    /// Whom the game server vouched for with the peer's ticket; empty on a host that asks for none.
    std::string_view player = {};
};

/// The room service's logic: name server, lobby and rooms. It knows no transport; links feed it packets, on one thread.
class RoomHost {
public:
    using Outbox = std::function<void(const Packet&, Delivery)>;

    /// `clock` gives steadily rising seconds. A client that names no region plays in the first.
    explicit RoomHost(std::function<double()> clock, std::vector<std::string> regions = {"local"});
    RoomHost(const RoomHost&) = delete;
    RoomHost& operator=(const RoomHost&) = delete;

    /// `outbox` queues a packet for the new peer; it must not call back into the host. Peers of one `address` may create only
    /// some of the rooms; those of no address, in this process, any number.
    PeerId Connect(Outbox outbox, std::string address = {});
    /// False when the peer broke the protocol or a limit, such as its budget of what it may send into its room: its link must
    /// then hang up and call `Disconnect`.
    [[nodiscard]] bool Receive(PeerId peer, const Packet& packet);
    void Disconnect(PeerId peer);
    /// The link has not heard from the peer for a while, or hears it again. A room whose master has gone silent is handed to
    /// a member who is heard, so that the game goes on before the silent one's link gives up on it.
    void SetSilent(PeerId peer, bool isSilent);

    /// From now on a player enters a room only with a ticket issued under `key`, and holds one place in one room at a time.
    void RequireTickets(std::string key) { m_ticketKey = std::move(key); }
    /// The peer has greeted the host and has been outside any room for longer than a client needs to find one, or it has sent
    /// its room nothing for far longer than a battle keeps quiet. Its link should hang up, so that idle peers cannot fill it.
    bool IsIdle(PeerId peer) const;
    bool IsInRoom(PeerId peer) const;
    /// Events of this code also show that a battle goes on in a room, as the objects' creation and streams do: a unit's spawn.
    void CountAsPlay(std::uint8_t code) { m_playCodes.push_back(code); }
    /// A peer whose place may make way for a newcomer from `address` on a full host: its room, or the peer itself outside any,
    /// has gone long enough without a unit that spawned or moved, and its address holds at least two places more than his.
    /// Of those, the one from the address that holds most, and then the one whose room has played least lately.
    std::optional<PeerId> PlaceToFree(const std::string& address) const;

    std::size_t RoomCount() const { return m_rooms.size(); }

    /// Tells `watcher` of each entry, departure and relayed event, on the host's thread.
    void Watch(std::function<void(const RoomNews&)> watcher) { m_watcher = std::move(watcher); }

private:
    /// A connected client: its outbox, its lobby or room, and its address.
    struct Peer {
        PeerId id = 0;
        Outbox outbox;
        std::optional<std::string> realm;  ///< Application and region; known from the greeting on.
        bool isInLobby = false;
        std::string roomName;
        std::string nickname;
        std::string address;
        std::string holder;        ///< Of the ticket that let it into its room.
        double outsideSince = 0;   ///< Seconds on the clock since it is outside any room.
        double heardInRoomAt = 0;  ///< Seconds on the clock when it entered its room or last sent it something.
        double playedAt = 0;       ///< Seconds on the clock when it last spawned or moved a unit in a room, or connected.
        bool isSilent = false;
    };

    /// A room created closed, for its creator to set up, as it was asked for.
    struct Opening {
        std::string realm;
        Packet kind;       ///< Its card without name and count, as encoded.
        double since = 0;  ///< Seconds on the clock.
    };

    /// Takes what a request from a peer in a room costs from its player's budget and its address's; false when either would
    /// be overdrawn.
    bool Afford(const Peer& peer, std::size_t bytes);
    bool Serve(Peer& peer, Protocol::Hello hello);
    bool Serve(Peer& peer, Protocol::Ping);
    bool Serve(Peer& peer, Protocol::JoinLobby);
    bool Serve(Peer& peer, Protocol::CreateRoom request);
    bool Serve(Peer& peer, Protocol::JoinRoom request);
    bool Serve(Peer& peer, Protocol::LeaveRoom);
    bool Serve(Peer& peer, Protocol::RoomChange change);
    bool Serve(Peer& peer, Protocol::MasterChange change);
    bool Serve(Peer& peer, Protocol::Raise raise);
    bool Serve(Peer& peer, Protocol::Uncache request);
    /// Whether the event shows that the battle of its room goes on.
    bool IsPlay(const Protocol::Raise& raise) const;
    /// Tells a player whose client made a room object after the role had left it, before it heard, to take that object away
    /// again, as the master would: nobody else has it.
    void Unmake(const Peer& peer, const HostedRoom& room, const Protocol::Raise& refused);
    /// Sends everybody out of a room that has gone long enough without a unit that spawned or moved, and whose creator's
    /// address made at least two rooms more than the newcomer's, so that he finds a room on a full host: of those, one from the
    /// address that made most, and then the one that has played least lately. False when every such room holds a battle.
    bool CloseIdlestRoom(const Peer& newcomer);

    /// Checks the ticket of a peer that asks to enter a room, and tells it when it does not do. A holder who is in a room on
    /// another connection leaves it.
    bool Admits(Peer& peer, const std::string& ticket);
    /// Takes the place of the holder's other connection, if it has one: a player is in one room once.
    void Unseat(const std::string& holder, PeerId newcomer);
    HostedRoom* FindRoom(const std::string& name);
    void Enter(Peer& peer, HostedRoom& room, Protocol::PlayerCard player);
    void Leave(Peer& peer);
    void TellLobby(const HostedRoom& room);
    const HostedRoom* FindTwin(const std::string& realm, const Packet& kind);
    /// Hands the room on from a silent master to the first member who is heard.
    void WakeUp(HostedRoom& room);
    std::int32_t ServiceTime() const;

    void Report(const Peer& peer, RoomNews::Kind kind, const Protocol::Raise* raise = nullptr);

    std::function<double()> m_clock;
    std::function<void(const RoomNews&)> m_watcher;
    std::string m_ticketKey;  ///< Empty lets anybody in.
    double m_startedAt = 0;   ///< Seconds of the host's clock at which it started.
    std::vector<std::string> m_regions;
    std::map<PeerId, Peer> m_peers;
    std::vector<HostedRoom> m_rooms;                ///< Oldest first.
    std::map<std::string, std::string> m_creators;  ///< The address that created each room, by its name.
    std::map<std::string, Opening> m_openings;      ///< By room name.
    std::map<std::string, SendBudget> m_budgets;    ///< Of what is sent into the rooms, by player and by address.
    std::vector<std::uint8_t> m_playCodes;
    PeerId m_nextPeer = 1;
    std::uint64_t m_nextRoom = 1;
};

}  // namespace Engine

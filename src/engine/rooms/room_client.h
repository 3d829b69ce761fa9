#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/rooms/link.h"
#include "engine/rooms/protocol.h"
#include "engine/rooms/room_listener.h"

namespace Engine {

class NetworkObjects;
class World;

/// Where a client stands. Each waiting state ends with a callback.
ENUM(ClientState, Disconnected = 0, ReachingNameServer = 1, OnNameServer = 2, ReachingMaster = 3, OnMaster = 4, JoiningLobby = 5,
     InLobby = 6, JoiningRoom = 7, CreatingRoom = 8, InRoom = 9, LeavingRoom = 10, Disconnecting = 11);

/// What the next connection is made with. Clients meet only those with the same three values.
struct RoomSettings {
    std::string applicationId;
    std::string version;
    std::string region;  ///< Empty for the service's first.
    std::string ticket;  ///< The game server's, for a host that lets only its players into rooms.
};

/// The client of the room service: connection, lobby, one room and its events.
/// An operation in the wrong state logs a warning and returns false.
class RoomClient final : public virtual Object {
public:
    /// Event codes from here on are the engine's own.
    static constexpr std::uint8_t kFirstReservedCode = 200;

    /// Works at the start of each of the world's frames. Until it is given other links, it plays on a host in this process.
    explicit RoomClient(World& world);
    ~RoomClient() override;

    /// For the next connection.
    void UseLinks(LinkOpener openLink) { m_openLink = std::move(openLink); }
    /// A listener that dies needs no removing.
    void AddListener(Handle<RoomListener> listener);
    void RemoveListener(const RoomListener& listener);
    NetworkObjects& Objects() { return *m_objects; }

    RoomSettings& Settings() { return m_settings; }
    /// Offline, the client plays on a host of its own. A change ends the connection.
    void SetOfflineMode(bool isOffline);
    bool OfflineMode() const { return m_isOffline; }

    bool Connect();
    bool ConnectToNameServer();
    /// Reported in the next update. Does nothing when there is no connection.
    void Disconnect();
    ClientState State() const { return m_state; }
    /// There is a connection, perhaps still being made.
    bool IsConnected() const;
    /// On the master server, in the lobby or in a room, with no change under way.
    bool IsReady() const;
    bool InLobby() const { return m_state == ClientState::InLobby; }
    bool InRoom() const { return m_state == ClientState::InRoom; }

    const std::vector<Region>& Regions() const { return m_regions; }
    /// Starts a ping pass, which lasts at least until the next update.
    bool PingRegions();
    bool IsPingingRegions() const { return m_isPingingRegions; }

    /// The round trip in milliseconds.
    int Ping() const;
    /// Milliseconds that all clients share; compare two with `MillisecondsBetween`.
    std::int32_t ServiceTime() const;
    double ServiceSeconds() const;
    /// Asks the host for its time now, as the client also does every second.
    void SyncTime();

    bool JoinLobby();
    bool CreateRoom(const RoomOptions& options);
    bool JoinRoom(const std::string& name);
    bool LeaveRoom();

    /// Nickname and properties are written here, and the others see them as they were on entering the room.
    RoomPlayer& LocalPlayer() { return m_local; }
    int LocalActor() const { return m_local.actor; }
    /// Null outside a room.
    const RoomInfo* Room() const { return m_room ? &*m_room : nullptr; }
    /// Null for an absent key and outside a room.
    Value RoomProperty(std::string_view key) const;
    /// Everybody in the room, this client too, by rising actor number.
    const std::vector<RoomPlayer>& Players() const { return m_players; }
    const RoomPlayer* FindPlayer(int actor) const;
    int MasterActor() const { return m_master; }
    bool IsMaster() const { return InRoom() && m_master == m_local.actor; }

    /// What these write can be read at once.
    bool SetRoomProperty(std::string_view key, Value value);
    bool SetRoomProperties(const RoomProperties& properties);
    bool SetRoomOpen(bool isOpen);
    bool SetRoomVisible(bool isVisible);
    /// Only the master may hand its role on; it keeps it until the host confirms.
    bool SetMaster(int actor);

    bool RaiseEvent(std::uint8_t code, const Value& content, const EventOptions& options = {});
    /// Drops the events cached under this key: the client's own, or anybody's on the master.
    bool DropCachedEvents(int cacheKey);

private:
    void Update();
    bool Open(ClientState reaching);
    bool Expect(bool isAllowed, std::string_view operation) const;
    void Send(Protocol::Request request, Delivery delivery = Delivery::Reliable);
    void ReceiveAll();
    void Close(DisconnectCause cause);
    void ForgetRoom();
    void TakeTimeSample(std::int32_t serviceTime);
    double ServiceMilliseconds() const;
    bool Change(Protocol::RoomChange change);
    void Apply(const Protocol::RoomChange& change);
    void SwitchMaster();
    Protocol::PlayerCard LocalCard() const;
    void Tell(const std::function<void(RoomListener&)>& callback);

    void On(const Protocol::Welcome& welcome);
    void On(const Protocol::Pong& pong);
    void On(const Protocol::RoomList& list);
    void On(const Protocol::Entered& entered);
    void On(const Protocol::Refused& refused);
    void On(const Protocol::Left&);
    void On(const Protocol::PlayerJoined& joined);
    void On(const Protocol::PlayerLeft& left);
    void On(const Protocol::RoomChange& change);
    void On(const Protocol::MasterChange& change);
    void On(const Protocol::Event& event);

    std::function<double()> m_clock;  ///< Real seconds.
    LinkOpener m_openLink;
    std::unique_ptr<NetworkObjects> m_objects;
    std::vector<Handle<RoomListener>> m_listeners;
    RoomSettings m_settings;
    bool m_isOffline = false;

    std::unique_ptr<Link> m_link;
    ClientState m_state = ClientState::Disconnected;
    ClientState m_stateBeforeEntry = ClientState::OnMaster;
    std::vector<Region> m_regions;
    bool m_isPingingRegions = false;
    std::optional<double> m_timeOffset;  ///< Service milliseconds less local ones.
    double m_nextTimeSync = 0;           ///< Seconds of the client's clock at which the time is next synchronised.

    RoomPlayer m_local;
    std::optional<RoomInfo> m_room;
    std::vector<RoomPlayer> m_players;
    int m_master = kNoActor;
    std::deque<Protocol::RoomChange> m_unconfirmed;  ///< Own changes that the host has not echoed yet.
};

/// The running world's client.
RoomClient& Rooms();

}  // namespace Engine

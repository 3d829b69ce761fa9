#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

#include "engine/rooms/link.h"
#include "engine/rooms/room_types.h"

/// What client and room host say to each other. A record travels as its index in its variant, then its `Fields()` in order.
/// Game values stay encoded (see value_codec.h): the host stores and forwards them without knowing their types.
namespace Engine::Protocol {

inline constexpr std::size_t kMaxPacketBytes = 256 * 1024;
inline constexpr std::size_t kMaxRequestBytes = 32 * 1024;

/// A named, encoded value of a room or a player.
struct Property {
    std::string key;
    Packet value;
    auto Fields() { return std::tie(key, value); }
};

/// A player as the others see it. The host fills in the actor number.
struct PlayerCard {
    std::int32_t actor = kNoActor;
    std::string nickname;
    std::vector<Property> properties;
    auto Fields() { return std::tie(actor, nickname, properties); }
};

/// A room as the lobby or a player inside sees it.
struct RoomCard {
    std::string name;
    bool isOpen = true;
    bool isVisible = true;
    std::int32_t playerCount = 0;
    std::int32_t maxPlayers = 0;  ///< 0 for no limit.
    std::vector<Property> properties;
    auto Fields() { return std::tie(name, isOpen, isVisible, playerCount, maxPlayers, properties); }
};

/// Opens every connection. Clients meet only those of the same application, version and region.
struct Hello {
    std::string application;
    std::string region;
    auto Fields() { return std::tie(application, region); }
};

/// Asks for the service time.
struct Ping {
    auto Fields() { return std::tie(); }
};

/// Asks for the room list and its changes.
struct JoinLobby {
    auto Fields() { return std::tie(); }
};

/// Makes a room, which the host names, and enters it. `ticket` is the player's own, which a host may ask for.
struct CreateRoom {
    RoomCard room;
    std::vector<std::string> listedKeys;
    PlayerCard player;
    std::string ticket;
    std::vector<std::string> memberKeys;  ///< Properties that members other than the master may write.
    auto Fields() { return std::tie(room, listedKeys, player, ticket, memberKeys); }
};

/// Enters a room by name.
struct JoinRoom {
    std::string name;
    PlayerCard player;
    std::string ticket;
    auto Fields() { return std::tie(name, player, ticket); }
};

/// Leaves the room and stays connected.
struct LeaveRoom {
    auto Fields() { return std::tie(); }
};

/// Writes flags and properties of the room. It comes back to everybody, the writer too, stamped with the writer.
struct RoomChange {
    std::int32_t writer = kNoActor;
    std::optional<bool> isOpen;
    std::optional<bool> isVisible;
    std::vector<Property> properties;
    auto Fields() { return std::tie(writer, isOpen, isVisible, properties); }
};

/// From the master: hands the role on. From the host: tells who has it.
struct MasterChange {
    std::int32_t master = kNoActor;
    auto Fields() { return std::tie(master); }
};

/// Something that one player tells others. The host stamps the sender.
struct Event {
    std::int32_t sender = kNoActor;
    std::uint8_t code = 0;
    Packet content;
    auto Fields() { return std::tie(sender, code, content); }
};

/// Asks the host to pass an event on, and perhaps to keep it.
struct Raise {
    Event event;
    Receivers receivers = Receivers::Others;
    std::vector<std::int32_t> actors;
    Caching caching = Caching::None;
    std::int32_t cacheKey = 0;
    bool isReliable = true;
    auto Fields() { return std::tie(event, receivers, actors, caching, cacheKey, isReliable); }
};

/// Drops the cached events of a key: one's own, or anybody's for the master.
struct Uncache {
    std::int32_t cacheKey = 0;
    auto Fields() { return std::tie(cacheKey); }
};

/// Answers `Hello`.
struct Welcome {
    std::int32_t serviceTime = 0;
    std::vector<std::string> regions;
    auto Fields() { return std::tie(serviceTime, regions); }
};

/// Answers `Ping`.
struct Pong {
    std::int32_t serviceTime = 0;
    auto Fields() { return std::tie(serviceTime); }
};

/// Rooms of the lobby: all of them in answer to `JoinLobby`, and later those that changed. One without players is gone.
struct RoomList {
    bool isComplete = false;
    std::vector<RoomCard> rooms;
    auto Fields() { return std::tie(isComplete, rooms); }
};

/// The room as it is on entry. Its cached events follow.
struct Entered {
    RoomCard room;
    std::vector<PlayerCard> players;
    std::int32_t actor = kNoActor;
    std::int32_t master = kNoActor;
    auto Fields() { return std::tie(room, players, actor, master); }
};

/// Answers a `CreateRoom` or `JoinRoom` that cannot be granted.
struct Refused {
    EntryRefusal reason = EntryRefusal::UnknownRoom;
    auto Fields() { return std::tie(reason); }
};

/// Answers `LeaveRoom`.
struct Left {
    auto Fields() { return std::tie(); }
};

/// Another player has entered.
struct PlayerJoined {
    PlayerCard player;
    auto Fields() { return std::tie(player); }
};

/// Another player has gone; `master` is who has the role now.
struct PlayerLeft {
    std::int32_t actor = kNoActor;
    std::int32_t master = kNoActor;
    auto Fields() { return std::tie(actor, master); }
};

using Request = std::variant<Hello, Ping, JoinLobby, CreateRoom, JoinRoom, LeaveRoom, RoomChange, MasterChange, Raise, Uncache>;
using Notice =
    std::variant<Welcome, Pong, RoomList, Entered, Refused, Left, PlayerJoined, PlayerLeft, RoomChange, MasterChange, Event>;

Packet EncodeRequest(Request request);
Packet EncodeNotice(Notice notice);
/// Nothing for a packet that is cut short, too long or of an unknown kind.
std::optional<Request> DecodeRequest(const Packet& packet);
std::optional<Notice> DecodeNotice(const Packet& packet);

}  // namespace Engine::Protocol

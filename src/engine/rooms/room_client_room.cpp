/*
 * Carries out the client's side of the lobby and of a room. Calls such as JoinRoom check the
 * state, send a request and return; true means only that the request went out. The On overloads
 * then take the host's notices, update the state and the local copy of the room, and tell the
 * listeners. Creating and joining both end in Entered, which fills that copy, or in Refused, which
 * restores the earlier state. Changes to the room apply locally at once and wait in m_unconfirmed
 * until the host passes them back.
 */
#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/rooms/network_objects.h"
#include "engine/rooms/room_client.h"
#include "engine/rooms/value_codec.h"

namespace Engine {
namespace {

std::vector<Protocol::Property> Encoded(const RoomProperties& properties) {
    std::vector<Protocol::Property> encoded;
    for (const auto& [key, value] : properties) encoded.push_back({key, EncodeValue(value)});
    return encoded;
}

/// Another player wrote these bytes: one that cannot be read is left out.
void Merge(RoomProperties& properties, const std::vector<Protocol::Property>& encoded) {
    for (const auto& [key, bytes] : encoded) {
        // A key whose new bytes cannot be read keeps the value that it had.
        if (auto value = TryDecodeValue(bytes)) properties.Set(key, *value);
    }
}

RoomInfo RoomOf(const Protocol::RoomCard& card) {
    // The flag in the middle comes from the count: 0 of 8 players gives true, 1 of 8 gives false.
    RoomInfo room{card.name, card.isOpen, card.isVisible, card.playerCount == 0, card.playerCount, card.maxPlayers, {}};
    Merge(room.properties, card.properties);
    return room;
}

RoomPlayer PlayerOf(const Protocol::PlayerCard& card) {
    RoomPlayer player{card.actor, card.nickname, {}};
    Merge(player.properties, card.properties);
    return player;
}

}  // namespace

std::string RoomInfo::ToString() const {
    // A room without properties reads like: Room 'room-1' visible, open, 2/8 players.
    std::string text = fmt::format("Room '{}' {}, {}, {}/{} players", name, isVisible ? "visible" : "hidden",
                                   isOpen ? "open" : "closed", playerCount, maxPlayers);
    for (const auto& [key, value] : properties) text += fmt::format(", {}={}", key, value.ToString());
    return text;
}

bool RoomClient::JoinLobby() {
    if (!Expect(m_state == ClientState::OnMaster || InLobby(), "join the lobby")) return false;
    m_state = ClientState::JoiningLobby;
    Send(Protocol::JoinLobby{});
    return true;
}

void RoomClient::On(const Protocol::RoomList& list) {
    // Only a complete list ends the joining. Rooms that did not fit into its packet, and later
    // changes, come in lists that leave the state alone.
    if (list.isComplete) {
        m_state = ClientState::InLobby;
        Tell(&RoomListener::OnJoinedLobby);
    }
    std::vector<RoomInfo> rooms;
    rooms.reserve(list.rooms.size());
    for (const auto& card : list.rooms) rooms.push_back(RoomOf(card));
    // Listeners get just the rooms of this notice, so they have to merge them into what they
    // already know.
    Tell([&](RoomListener& listener) { listener.OnRoomListChanged(rooms); });
}

bool RoomClient::CreateRoom(const RoomOptions& options) {
    if (!Expect(m_state == ClientState::OnMaster || InLobby(), "create a room")) return false;
    // The name stays empty because the host gives one, such as room-1, which comes back in
    // Entered.
    const Protocol::RoomCard card{{}, options.isOpen, options.isVisible, 0, options.maxPlayers, Encoded(options.properties)};
    Send(Protocol::CreateRoom{card, options.listedKeys, LocalCard(), m_settings.ticket, options.memberKeys});
    // Keeps the state from before the request, so that a refusal can return the client to it.
    m_stateBeforeEntry = std::exchange(m_state, ClientState::CreatingRoom);
    return true;
}

bool RoomClient::JoinRoom(const std::string& name) {
    if (!Expect(m_state == ClientState::OnMaster || InLobby(), "join a room")) return false;
    Send(Protocol::JoinRoom{name, LocalCard(), m_settings.ticket});
    m_stateBeforeEntry = std::exchange(m_state, ClientState::JoiningRoom);
    return true;
}

Protocol::PlayerCard RoomClient::LocalCard() const {
    return {kNoActor, m_local.nickname, Encoded(m_local.properties)};
}

void RoomClient::On(const Protocol::Entered& entered) {
    // One notice answers both requests, so the state that it replaces tells a creation from a
    // join.
    const bool wasCreated = std::exchange(m_state, ClientState::InRoom) == ClientState::CreatingRoom;
    m_room = RoomOf(entered.room);
    // Appends, and so relies on ForgetRoom having emptied the list after the last room.
    for (const auto& card : entered.players) m_players.push_back(PlayerOf(card));
    m_local.actor = entered.actor;
    m_master = entered.master;
    m_objects->EnterRoom();
    if (wasCreated) Tell(&RoomListener::OnCreatedRoom);
    // A listener may have left the room during OnCreatedRoom, so the state is checked again.
    if (InRoom()) Tell(&RoomListener::OnJoinedRoom);
}

void RoomClient::On(const Protocol::Refused& refused) {
    const bool wasCreating = std::exchange(m_state, m_stateBeforeEntry) == ClientState::CreatingRoom;
    const auto failed = wasCreating ? &RoomListener::OnCreateRoomFailed : &RoomListener::OnJoinRoomFailed;
    Tell([&](RoomListener& listener) { (listener.*failed)(refused.reason); });
}

bool RoomClient::LeaveRoom() {
    if (!Expect(InRoom(), "leave a room")) return false;
    m_state = ClientState::LeavingRoom;
    Send(Protocol::LeaveRoom{});
    return true;
}

// Also comes unasked, when the same ticket holder enters a room over another connection. The
// client is then outside the lobby, since the host took it out on entry, and must call JoinLobby
// again for listings.
void RoomClient::On(const Protocol::Left&) {
    ForgetRoom();
    // The listeners that ForgetRoom tells may have closed the link; there is no master server to
    // report then.
    if (!m_link) return;
    m_state = ClientState::OnMaster;
    Tell(&RoomListener::OnConnectedToMaster);
}

// Clears what belongs to one room, but keeps the local nickname and properties for the next.
// Unconfirmed changes must go too, or they would be applied to the next room.
void RoomClient::ForgetRoom() {
    m_objects->LeaveRoom();
    m_room.reset();
    m_players.clear();
    m_unconfirmed.clear();
    m_master = kNoActor;
    m_local.actor = kNoActor;
    Tell(&RoomListener::OnLeftRoom);
}

// The pointer is null for an unknown actor, and holds only until m_players changes.
const RoomPlayer* RoomClient::FindPlayer(int actor) const {
    const auto player = std::ranges::find(m_players, actor, &RoomPlayer::actor);
    return player == m_players.end() ? nullptr : &*player;
}

void RoomClient::On(const Protocol::PlayerJoined& joined) {
    if (!InRoom()) return;
    // A copy, so that listeners keep a valid player even if one of them causes the list to change.
    const RoomPlayer player = m_players.emplace_back(PlayerOf(joined.player));
    m_room->playerCount = static_cast<int>(m_players.size());
    Tell([&](RoomListener& listener) { listener.OnPlayerJoined(player); });
}

void RoomClient::On(const Protocol::PlayerLeft& left) {
    // The client's own departure is handled by Left, not here.
    if (!InRoom() || !FindPlayer(left.actor) || left.actor == m_local.actor) return;
    // Copied before the erasure, because the listeners still need the player afterwards.
    const RoomPlayer player = *FindPlayer(left.actor);
    std::erase_if(m_players, [&](const RoomPlayer& each) { return each.actor == left.actor; });
    m_room->playerCount = static_cast<int>(m_players.size());
    // If master 1 leaves and 2 follows, this is true; if player 3 leaves under master 1, it is
    // false.
    const bool hasNewMaster = std::exchange(m_master, left.master) != left.master;

    m_objects->DestroyObjectsOf(left.actor);
    Tell([&](RoomListener& listener) { listener.OnPlayerLeft(player); });
    if (hasNewMaster) SwitchMaster();
}

bool RoomClient::SetMaster(int actor) {
    // The local role does not change here, but when the host's MasterChange arrives.
    if (!Expect(IsMaster() && FindPlayer(actor), "hand the master role on")) return false;
    Send(Protocol::MasterChange{actor});
    return true;
}

void RoomClient::On(const Protocol::MasterChange& change) {
    m_master = change.master;
    SwitchMaster();
}

void RoomClient::SwitchMaster() {
    if (!InRoom() || !FindPlayer(m_master)) return;
    const RoomPlayer master = *FindPlayer(m_master);
    Tell([&](RoomListener& listener) { listener.OnMasterSwitched(master); });
}

Value RoomClient::RoomProperty(std::string_view key) const {
    return m_room ? m_room->Property(key) : Value();
}

bool RoomClient::SetRoomProperty(std::string_view key, Value value) {
    return SetRoomProperties({{std::string(key), std::move(value)}});
}

bool RoomClient::SetRoomProperties(const RoomProperties& properties) {
    // An empty optional leaves that flag of the room as it is.
    return Change({kNoActor, std::nullopt, std::nullopt, Encoded(properties)});
}

bool RoomClient::SetRoomOpen(bool isOpen) {
    return Change({kNoActor, isOpen, std::nullopt, {}});
}

bool RoomClient::SetRoomVisible(bool isVisible) {
    return Change({kNoActor, std::nullopt, isVisible, {}});
}

bool RoomClient::Change(Protocol::RoomChange change) {
    if (!Expect(InRoom(), "change a room")) return false;
    Apply(change);
    // Queued before the send, which moves the change away.
    m_unconfirmed.push_back(change);
    Send(std::move(change));
    return true;
}

void RoomClient::On(const Protocol::RoomChange& change) {
    if (!InRoom()) return;
    // Own changes return in the order sent, so the oldest is the one confirmed. With x=1 and x=2
    // waiting, the return of x=1 removes the first, and applying x=2 again keeps x at 2.
    if (change.writer == m_local.actor && !m_unconfirmed.empty()) m_unconfirmed.pop_front();
    Apply(change);
    // The host will take these after the one that it has just passed on, so they still win.
    for (const auto& own : m_unconfirmed) Apply(own);
}

void RoomClient::Apply(const Protocol::RoomChange& change) {
    // Needs m_room, so callers check InRoom() first.
    m_room->isOpen = change.isOpen.value_or(m_room->isOpen);
    m_room->isVisible = change.isVisible.value_or(m_room->isVisible);
    Merge(m_room->properties, change.properties);
}

bool RoomClient::RaiseEvent(std::uint8_t code, const Value& content, const EventOptions& options) {
    if (!Expect(InRoom(), "raise an event")) return false;
    Send(Protocol::Raise{{kNoActor, code, EncodeValue(content)},
                         options.receivers,
                         options.actors,
                         options.caching,
                         options.cacheKey,
                         options.isReliable},
         options.isReliable ? Delivery::Reliable : Delivery::Unreliable);
    return true;
}

bool RoomClient::DropCachedEvents(int cacheKey) {
    if (!Expect(InRoom(), "drop cached events")) return false;
    Send(Protocol::Uncache{cacheKey});
    return true;
}

void RoomClient::On(const Protocol::Event& encoded) {
    auto content = InRoom() ? TryDecodeValue(encoded.content) : std::nullopt;
    if (!content) return;
    const RoomEvent event{encoded.sender, encoded.code, *content};
    // Codes from here up belong to the networked objects and do not reach OnRoomEvent.
    if (event.code >= kFirstReservedCode) {
        m_objects->Receive(event);
    } else {
        Tell([&](RoomListener& listener) { listener.OnRoomEvent(event); });
    }
}

}  // namespace Engine

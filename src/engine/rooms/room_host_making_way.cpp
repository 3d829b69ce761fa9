#include <algorithm>
#include <map>
#include <ranges>
#include <utility>

#include "engine/core/log.h"
#include "engine/rooms/room_host.h"

namespace Engine {
namespace {

/// Seconds without a unit that spawned or moved after which a room, and every place in it, holds no battle, and may make way
/// for a newcomer on a full host. A battle spawns its units as it starts and at each life of one, and where two play, each
/// client streams its own units 20 times a second, and the master the bots too: a member who sits still, waiting for a unit or
/// away from the game, plays as long as another does. Only an address that holds two more than the newcomer's makes way, the
/// one that holds most first: one that holds as many would send another out in turn, until every room and place was new,
/// and a household's few places go only once no address holds more.
constexpr double kPlaySeconds = 60;

}  // namespace

std::optional<PeerId> RoomHost::PlaceToFree(const std::string& address) const {
    std::map<std::string_view, int> places;
    for (const auto& [id, peer] : m_peers) ++places[peer.address];
    std::map<std::string_view, double> roomsPlayedAt;
    for (const HostedRoom& room : m_rooms) roomsPlayedAt.emplace(room.Name(), room.PlayedAt());
    // A member plays as long as his room does; a peer outside any room, since it last played or connected.
    const auto playedAt = [&](const Peer& peer) {
        const auto room = roomsPlayedAt.find(peer.roomName);
        return room == roomsPlayedAt.end() ? peer.playedAt : room->second;
    };
    const auto mayGo = [&](const Peer& peer) {
        return !peer.address.empty() && places[peer.address] > places[address] + 1 && m_clock() - playedAt(peer) > kPlaySeconds;
    };
    // From the address that holds most, the one that has played least lately.
    const auto order = [&](const Peer& peer) { return std::pair(-places[peer.address], playedAt(peer)); };
    auto candidates = m_peers | std::views::values | std::views::filter(mayGo);
    const auto first = std::ranges::min_element(candidates, {}, order);
    return first == candidates.end() ? std::nullopt : std::optional((*first).id);
}

bool RoomHost::IsPlay(const Protocol::Raise& raise) const {
    return std::ranges::count(m_playCodes, raise.event.code) > 0;
}

bool RoomHost::CloseIdlestRoom(const Peer& newcomer) {
    std::map<std::string_view, int> made;
    for (const auto& [name, address] : m_creators) ++made[address];
    const auto creator = [this](const HostedRoom& room) -> std::string_view { return m_creators[room.Name()]; };
    const auto mayClose = [&](const HostedRoom& room) {
        return made[creator(room)] > made[newcomer.address] + 1 && m_clock() - room.PlayedAt() > kPlaySeconds;
    };
    const auto order = [&](const HostedRoom& room) { return std::pair(-made[creator(room)], room.PlayedAt()); };
    auto closable = m_rooms | std::views::filter(mayClose);
    const auto idlest = std::ranges::min_element(closable, {}, order);
    if (idlest == closable.end()) return false;
    Log::Warning("The room host is full: the room {}, where no unit has spawned or moved for {:.0f} s, makes way for a newcomer",
                 idlest->Name(), m_clock() - idlest->PlayedAt());
    // Once the last member has left, the room is gone.
    for (const PeerId member : idlest->Members()) {
        Peer& peer = m_peers.at(member);
        Leave(peer);
        peer.outbox(Protocol::EncodeNotice(Protocol::Left{}), Delivery::Reliable);
    }
    return true;
}

}  // namespace Engine

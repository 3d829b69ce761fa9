#include <map>
#include <ranges>

#include "engine/core/log.h"
#include "engine/rooms/room_host.h"

namespace Engine {
namespace {

/// Seconds without a unit that spawned or moved after which a room or a place holds no battle, and is the first to make way
/// for a newcomer on a full host. A battle spawns its units as it starts and at each life of one, and where two play, it
/// streams every unit 20 times a second. Only an address that holds two more than the newcomer's makes way: one that holds
/// as many would send another out in turn, until every room and place was new.
constexpr double kPlaySeconds = 60;

}  // namespace

std::optional<PeerId> RoomHost::PlaceToFree(const std::string& address) const {
    std::map<std::string_view, int> places;
    for (const auto& [id, peer] : m_peers) ++places[peer.address];
    const Peer* idlest = nullptr;
    for (const auto& [id, peer] : m_peers) {
        const bool mayGo =
            !peer.address.empty() && places[peer.address] > places[address] + 1 && m_clock() - peer.playedAt > kPlaySeconds;
        if (mayGo && (!idlest || peer.playedAt < idlest->playedAt)) idlest = &peer;
    }
    return idlest ? std::optional(idlest->id) : std::nullopt;
}

bool RoomHost::IsPlay(const Protocol::Raise& raise) const {
    return std::ranges::count(m_playCodes, raise.event.code) > 0;
}

bool RoomHost::CloseIdlestRoom(const Peer& newcomer) {
    std::map<std::string_view, int> made;
    for (const auto& [name, address] : m_creators) ++made[address];
    const auto mayClose = [&](const HostedRoom& room) {
        return made[m_creators[room.Name()]] > made[newcomer.address] + 1 && m_clock() - room.PlayedAt() > kPlaySeconds;
    };
    auto closable = m_rooms | std::views::filter(mayClose);
    const auto idlest = std::ranges::min_element(closable, {}, &HostedRoom::PlayedAt);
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

#include "engine/rooms/room_host.h"

#include <algorithm>
#include <array>
#include <utility>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/rooms/network_objects.h"
#include "engine/rooms/room_ticket.h"
#include "engine/rooms/value_codec.h"

namespace Engine {
namespace {

constexpr std::size_t kMaxRooms = 256;
/// One address may fill no more than this much of the host: a household's players, a room each, and to spare. Sixteen
/// addresses that open all that they may leave a quarter of the rooms to everybody else.
constexpr std::ptrdiff_t kMaxRoomsPerAddress = 12;
constexpr std::size_t kMaxPlayerCardBytes = 2048;
/// Members' worth of what the players of one address may send into their rooms together: those of a household, several of
/// them masters. An address that comes again and again with new players pays from the same budget.
constexpr double kAddressShares = 4;
/// Budgets that the host keeps before it forgets those that have filled up again.
constexpr std::size_t kMostBudgets = 1024;
/// Seconds for which a room that its creator sets up keeps others who ask for one of its kind waiting for it to open, so that
/// players who search together meet in one room. Their clients wait a little longer before they try again.
constexpr double kTwinSeconds = 8;
/// Seconds. Time starts small, because callers keep it in a float, and above 0, which they take for "not set".
constexpr double kFirstServiceTime = 1;
/// Seconds that a greeted peer may stay outside any room: a client finds its room within a few, after the map has loaded.
constexpr double kIdleSeconds = 60;
/// Seconds that a member may send its room nothing: no event, change or hand-over. The client's own time samples do not count,
/// since its loop sends them whoever plays. A player among others streams 20 times a second; one alone with the bots sends
/// only what the battle does, and kept quiet for two minutes in the seeded battles; a room waits 45 s for joiners, a paused
/// window ends the battle after a few pauses, and a battle lasts five minutes.
constexpr double kRoomIdleSeconds = 300;
/// Bytes that all rooms together may keep for late joiners, shared out evenly, so that no room takes another's part. A
/// battle keeps a few kilobytes: its units' orders and the objects that they placed.
constexpr std::size_t kCacheBudget = 128 * 1024 * 1024;
constexpr std::size_t kRoomCacheBytes = kCacheBudget / kMaxRooms;

template <class Peer>
void Tell(const Peer& peer, Protocol::Notice notice, Delivery delivery = Delivery::Reliable) {
    peer.outbox(Protocol::EncodeNotice(std::move(notice)), delivery);
}

Packet KindOf(Protocol::RoomCard card, const std::vector<std::string>& listedKeys) {
    card.name.clear();
    card.playerCount = 0;
    std::erase_if(card.properties, [&](const auto& property) { return std::ranges::count(listedKeys, property.key) == 0; });
    std::ranges::sort(card.properties, {}, &Protocol::Property::key);
    return Protocol::EncodeNotice(Protocol::RoomList{false, {std::move(card)}});
}

bool IsModest(const Protocol::PlayerCard& player) {
    return Protocol::EncodeNotice(Protocol::PlayerJoined{player}).size() <= kMaxPlayerCardBytes;
}

}  // namespace

RoomHost::RoomHost(std::function<double()> clock, std::vector<std::string> regions)
    : m_clock(std::move(clock)),
      m_startedAt(m_clock()),
      m_regions(std::move(regions)),
      m_playCodes{NetworkObjects::kCreate, NetworkObjects::kStreams} {}

PeerId RoomHost::Connect(Outbox outbox, std::string address) {
    const PeerId id = m_nextPeer++;
    Peer& peer = m_peers[id];
    peer.id = id;
    peer.outbox = std::move(outbox);
    peer.address = std::move(address);
    peer.outsideSince = m_clock();
    peer.playedAt = peer.outsideSince;
    // A budget that has filled up again is as good as new; the others outlast their peers, so that one who comes again
    // finds his where he left it.
    if (m_budgets.size() > kMostBudgets)
        std::erase_if(m_budgets, [&](const auto& budget) { return budget.second.IsFull(peer.outsideSince); });
    return id;
}

bool RoomHost::IsIdle(PeerId id) const {
    const auto found = m_peers.find(id);
    if (found == m_peers.end()) return false;
    const Peer& peer = found->second;
    if (!peer.roomName.empty()) return m_clock() - peer.heardInRoomAt > kRoomIdleSeconds;
    return peer.realm && m_clock() - peer.outsideSince > kIdleSeconds;
}

bool RoomHost::IsInRoom(PeerId id) const {
    const auto found = m_peers.find(id);
    return found != m_peers.end() && !found->second.roomName.empty();
}

bool RoomHost::Receive(PeerId id, const Packet& packet) {
    const auto found = m_peers.find(id);
    auto request = Protocol::DecodeRequest(packet);
    if (found == m_peers.end() || !request) return false;

    Peer& peer = found->second;
    if (!peer.roomName.empty() && !std::holds_alternative<Protocol::Ping>(*request)) {
        peer.heardInRoomAt = m_clock();
        if (!Afford(peer, packet.size())) {
            Log::Warning("The room host hangs up on {} from {}, who sends more into the room {} than a battle does",
                         peer.nickname, peer.address, peer.roomName);
            return false;
        }
    }
    const bool isGreeting = std::holds_alternative<Protocol::Hello>(*request);
    const std::size_t kind = request->index();
    const bool isServed =
        isGreeting != peer.realm.has_value() && std::visit([&](auto& body) { return Serve(peer, std::move(body)); }, *request);
    if (!isServed) {
        constexpr std::array<std::string_view, std::variant_size_v<Protocol::Request>> kNames{
            "greeting", "ping",        "lobby entry",   "room creation", "room entry",
            "leave",    "room change", "master change", "event",         "uncaching"};
        Log::Warning("The room host refuses a {} from {}, which does not fit its state", kNames.at(kind), peer.address);
    }
    return isServed;
}

bool RoomHost::Afford(const Peer& peer, std::size_t bytes) {
    const double now = m_clock();
    const std::string player = peer.holder.empty() ? fmt::format("peer {}", peer.id) : "player " + peer.holder;
    const auto budget = [&](const std::string& key, double shares) -> SendBudget& {
        return m_budgets.try_emplace(key, now, shares).first->second;
    };
    if (!budget(player, 1).Spend(bytes, now)) return false;
    return peer.address.empty() || budget("address " + peer.address, kAddressShares).Spend(bytes, now);
}

void RoomHost::SetSilent(PeerId id, bool isSilent) {
    const auto found = m_peers.find(id);
    if (found == m_peers.end() || found->second.isSilent == isSilent) return;
    found->second.isSilent = isSilent;
    if (HostedRoom* room = FindRoom(found->second.roomName)) WakeUp(*room);
}

void RoomHost::WakeUp(HostedRoom& room) {
    const auto isSilent = [this](PeerId peer) { return m_peers.at(peer).isSilent; };
    if (!isSilent(room.MasterPeer())) return;
    const std::vector<PeerId> members = room.Members();
    if (const auto heard = std::ranges::find_if_not(members, isSilent); heard != members.end()) room.MakeMaster(*heard);
}

void RoomHost::Disconnect(PeerId id) {
    const auto found = m_peers.find(id);
    if (found == m_peers.end()) return;
    Leave(found->second);
    m_peers.erase(found);
}

bool RoomHost::Serve(Peer& peer, Protocol::Hello hello) {
    const bool isKnownRegion = std::ranges::count(m_regions, hello.region) > 0;
    peer.realm = fmt::format("{}/{}", isKnownRegion ? hello.region : m_regions.front(), hello.application);
    Tell(peer, Protocol::Welcome{ServiceTime(), m_regions});
    return true;
}

bool RoomHost::Serve(Peer& peer, Protocol::Ping) {
    // A sample of the clock, which the next one replaces: a lost one is not worth holding up what follows it.
    Tell(peer, Protocol::Pong{ServiceTime()}, Delivery::Unreliable);
    return true;
}

bool RoomHost::Serve(Peer& peer, Protocol::JoinLobby) {
    if (!peer.roomName.empty()) return false;
    if (peer.isInLobby) {
        // It has had the list, and every change since: another copy of it would only fill its queue.
        Tell(peer, Protocol::RoomList{.isComplete = true, .rooms = {}});
        return true;
    }
    peer.isInLobby = true;
    Protocol::RoomList list{.isComplete = true, .rooms = {}};
    std::size_t bytes = 0;
    for (const HostedRoom& room : m_rooms) {
        if (!room.IsListed() || room.Realm() != peer.realm) continue;
        // Players decide how large a listing is. What one packet cannot hold follows as changes.
        const std::size_t size = Protocol::EncodeNotice(Protocol::RoomList{false, {room.Listing()}}).size();
        if (bytes += size; bytes > Protocol::kMaxPacketBytes) {
            Tell(peer, std::exchange(list, {}));
            bytes = size;
        }
        list.rooms.push_back(room.Listing());
    }
    Tell(peer, std::move(list));
    return true;
}

bool RoomHost::Serve(Peer& peer, Protocol::CreateRoom request) {
    if (!peer.roomName.empty() || !IsModest(request.player)) return false;
    if (!Admits(peer, request.ticket)) return true;
    const auto isMine = [&](const auto& creator) { return creator.second == peer.address; };
    const bool isAddressFull = !peer.address.empty() && std::ranges::count_if(m_creators, isMine) >= kMaxRoomsPerAddress;
    if (isAddressFull || (m_rooms.size() >= kMaxRooms && !CloseIdlestRoom(peer))) {
        Tell(peer, Protocol::Refused{EntryRefusal::TooManyRooms});
        return true;
    }
    Packet kind = KindOf(request.room, request.listedKeys);
    if (!request.room.isOpen && FindTwin(*peer.realm, kind)) {
        Tell(peer, Protocol::Refused{EntryRefusal::BeingOpened});
        return true;
    }
    request.room.name = fmt::format("room-{}", m_nextRoom++);
    m_creators[request.room.name] = peer.address;
    if (!request.room.isOpen) m_openings[request.room.name] = {*peer.realm, std::move(kind), m_clock()};
    const auto post = [this](PeerId to, const Packet& packet, Delivery delivery) { m_peers.at(to).outbox(packet, delivery); };
    m_rooms.emplace_back(*peer.realm, std::move(request.room), std::move(request.listedKeys), std::move(request.memberKeys), post,
                         m_clock);
    m_rooms.back().SetCacheAllowance(kRoomCacheBytes);
    Enter(peer, m_rooms.back(), std::move(request.player));
    return true;
}

bool RoomHost::Serve(Peer& peer, Protocol::JoinRoom request) {
    if (!peer.roomName.empty() || !IsModest(request.player)) return false;
    if (!Admits(peer, request.ticket)) return true;
    HostedRoom* room = FindRoom(request.name);
    const auto refusal = room && room->Realm() == peer.realm ? room->WhyNotJoinable() : EntryRefusal::UnknownRoom;
    if (refusal) {
        Tell(peer, Protocol::Refused{*refusal});
    } else {
        Enter(peer, *room, std::move(request.player));
    }
    return true;
}

bool RoomHost::Serve(Peer& peer, Protocol::LeaveRoom) {
    if (peer.roomName.empty()) return false;
    Leave(peer);
    Tell(peer, Protocol::Left{});
    return true;
}

bool RoomHost::Serve(Peer& peer, Protocol::RoomChange change) {
    HostedRoom* room = FindRoom(peer.roomName);
    if (!room) return false;
    const bool wasListed = room->IsListed();
    if (!room->Change(peer.id, std::move(change))) return false;
    if (room->Listing().isOpen) m_openings.erase(room->Name());
    if (wasListed || room->IsListed()) TellLobby(*room);
    return true;
}

bool RoomHost::Serve(Peer& peer, Protocol::MasterChange change) {
    HostedRoom* room = FindRoom(peer.roomName);
    if (room) room->HandOver(peer.id, change.master);
    return room != nullptr;
}

bool RoomHost::Serve(Peer& peer, Protocol::Raise raise) {
    HostedRoom* room = FindRoom(peer.roomName);
    if (!room) return false;
    if (!room->IsRightful(peer.id, raise)) {
        Log::Warning("Player {} of the room {} is not its master: its event {} for the room's life is dropped", peer.nickname,
                     room->Name(), raise.event.code);
        Unmake(peer, *room, raise);
        return true;
    }
    if (IsPlay(raise)) {
        peer.playedAt = m_clock();
        room->NotePlay();
    }
    Report(peer, RoomNews::Kind::Relayed, &raise);
    return room->Relay(peer.id, std::move(raise));
}

void RoomHost::Unmake(const Peer& peer, const HostedRoom& room, const Protocol::Raise& refused) {
    // A client keeps the order that makes an object under the object's view id.
    if (refused.event.code != NetworkObjects::kCreate) return;
    Protocol::Event destroy{
        .sender = room.MasterActor(), .code = NetworkObjects::kDestroy, .content = EncodeValue(ValueList{refused.cacheKey})};
    peer.outbox(Protocol::EncodeNotice(std::move(destroy)), Delivery::Reliable);
}

bool RoomHost::Serve(Peer& peer, Protocol::Uncache request) {
    HostedRoom* room = FindRoom(peer.roomName);
    if (room) room->Uncache(peer.id, request.cacheKey);
    return room != nullptr;
}

const HostedRoom* RoomHost::FindTwin(const std::string& realm, const Packet& kind) {
    std::erase_if(m_openings, [this](const auto& opening) {
        const HostedRoom* room = FindRoom(opening.first);
        return !room || room->Listing().isOpen || m_clock() - opening.second.since > kTwinSeconds;
    });
    for (const auto& [name, opening] : m_openings) {
        const HostedRoom* room = FindRoom(name);
        if (opening.realm == realm && opening.kind == kind && room->IsListed()) return room;
    }
    return nullptr;
}

bool RoomHost::Admits(Peer& peer, const std::string& ticket) {
    if (m_ticketKey.empty()) return true;
    auto holder = RoomTicketHolder(m_ticketKey, ticket);
    if (!holder) {
        Log::Warning("The room host lets nobody from {} into a room without a ticket of the game server", peer.address);
        Tell(peer, Protocol::Refused{EntryRefusal::NoTicket});
        return false;
    }
    peer.holder = std::move(*holder);
    Unseat(peer.holder, peer.id);
    return true;
}

void RoomHost::Unseat(const std::string& holder, PeerId newcomer) {
    for (auto& [id, other] : m_peers) {
        if (id == newcomer || other.holder != holder || other.roomName.empty()) continue;
        Log::Warning("Player {} enters a room again from another connection, which leaves its room", holder);
        Leave(other);
        Tell(other, Protocol::Left{});
    }
}

HostedRoom* RoomHost::FindRoom(const std::string& name) {
    const auto room = std::ranges::find(m_rooms, name, &HostedRoom::Name);
    return room == m_rooms.end() ? nullptr : &*room;
}

void RoomHost::Enter(Peer& peer, HostedRoom& room, Protocol::PlayerCard player) {
    peer.isInLobby = false;
    peer.roomName = room.Name();
    peer.heardInRoomAt = m_clock();
    peer.nickname = player.nickname;
    room.Admit(peer.id, std::move(player));
    Report(peer, RoomNews::Kind::Entered);
    if (room.IsListed()) TellLobby(room);
}

void RoomHost::Leave(Peer& peer) {
    HostedRoom* room = FindRoom(peer.roomName);
    if (!room) return;
    Report(peer, RoomNews::Kind::Left);
    peer.roomName.clear();
    peer.outsideSince = m_clock();
    const bool wasListed = room->IsListed();
    room->Dismiss(peer.id);
    if (wasListed) TellLobby(*room);
    if (!room->IsEmpty()) return WakeUp(*room);
    m_creators.erase(room->Name());
    m_openings.erase(room->Name());
    std::erase_if(m_rooms, [](const HostedRoom& each) { return each.IsEmpty(); });
}

void RoomHost::TellLobby(const HostedRoom& room) {
    for (const auto& [id, peer] : m_peers) {
        if (peer.isInLobby && peer.realm == room.Realm()) Tell(peer, Protocol::RoomList{false, {room.Listing()}});
    }
}

void RoomHost::Report(const Peer& peer, RoomNews::Kind kind, const Protocol::Raise* raise) {
    if (!m_watcher) return;
    const HostedRoom* room = FindRoom(peer.roomName);
    RoomNews news{.kind = kind,
                  .room = peer.roomName,
                  .peer = peer.id,
                  .nickname = peer.nickname,
                  .actor = room ? room->ActorOf(peer.id) : kNoActor,
                  .master = room ? room->MasterActor() : kNoActor,
                  .player = peer.holder};
    if (raise) {
        news.code = raise->event.code;
        news.content = raise->event.content;
        news.caching = raise->caching;
    }
    m_watcher(news);
}

std::int32_t RoomHost::ServiceTime() const {
    const double seconds = m_clock() - m_startedAt + kFirstServiceTime;
    return static_cast<std::int32_t>(static_cast<std::uint64_t>(seconds * 1000));
}

}  // namespace Engine

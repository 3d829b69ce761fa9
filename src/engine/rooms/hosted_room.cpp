/*
 * Keeps the state of one room on the host and posts what happens in it to the members. A request
 * arrives with its peer, which is turned into an actor number, checked against the master's where
 * rights matter, applied, and answered with a notice. Events relayed with caching stay in a list
 * that a newcomer is sent after the room itself, and that shrinks when senders leave or events are
 * uncached. Actor numbers only rise and members are appended, so the member list stays in actor
 * order.
 */
#include "engine/rooms/hosted_room.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/rooms/value_codec.h"

namespace Engine {
namespace {

constexpr std::size_t kMaxPropertyBytes = 32 * 1024;
constexpr std::size_t kLengthBytes = 8;  ///< That lead a property's key and value in a packet.
// Counts the bookkeeping as well as the contents, so that even empty packets use up the allowance.
std::size_t BytesOf(const Packet& cached) {
    return sizeof(Packet) + 4 * sizeof(int) + cached.size();
}

// Keeps keys unique: a known key gets the new value in its old place, and a new one goes to the
// end.
void Write(std::vector<Protocol::Property>& properties, const Protocol::Property& property) {
    const auto known = std::ranges::find(properties, property.key, &Protocol::Property::key);
    if (known == properties.end()) {
        properties.push_back(property);
    } else {
        known->value = property.value;
    }
}

std::size_t BytesOf(const std::vector<Protocol::Property>& properties) {
    std::size_t bytes = 0;
    // A 4-byte key with a 10-byte value counts as 8 + 4 + 10 = 22 bytes.
    for (const auto& property : properties) bytes += kLengthBytes + property.key.size() + property.value.size();
    return bytes;
}

}  // namespace

// The clock is already called during construction, by the default initializer of `m_playedAt`, so
// it must be callable and `m_clock` must stay declared before that field.
HostedRoom::HostedRoom(std::string realm, Protocol::RoomCard card, std::vector<std::string> listedKeys,
                       std::vector<std::string> memberKeys, Post post, std::function<double()> clock)
    : m_realm(std::move(realm)),
      m_card(std::move(card)),
      m_listedKeys(std::move(listedKeys)),
      m_memberKeys(std::move(memberKeys)),
      m_post(std::move(post)),
      m_clock(std::move(clock)) {}

Protocol::RoomCard HostedRoom::Listing() const {
    Protocol::RoomCard listing = m_card;
    listing.playerCount = IsListed() ? m_card.playerCount : 0;
    std::erase_if(listing.properties,
                  [this](const auto& property) { return std::ranges::count(m_listedKeys, property.key) == 0; });
    return listing;
}

std::optional<EntryRefusal> HostedRoom::WhyNotJoinable() const {
    if (!m_card.isOpen) return EntryRefusal::Closed;
    // A `maxPlayers` of 0 sets no limit.
    const bool hasNoPlace = m_card.maxPlayers > 0 && m_card.playerCount >= m_card.maxPlayers;
    // Numbers are not reused, so a room that has handed them all out stays full however few
    // members are left.
    if (hasNoPlace || m_nextActor >= kActorLimit) return EntryRefusal::Full;
    return std::nullopt;
}

// Does not ask `WhyNotJoinable` itself.
void HostedRoom::Admit(PeerId peer, Protocol::PlayerCard player) {
    player.actor = m_nextActor++;
    // Goes out before the newcomer is a member, so that it reaches only the others; the newcomer
    // finds itself in `Entered`.
    Broadcast(Protocol::PlayerJoined{player});
    // Has to come before the member is added, since afterwards the room is no longer empty and
    // nobody would get the role.
    if (IsEmpty()) m_master = player.actor;
    m_members.push_back({peer, player});
    m_card.playerCount = static_cast<int>(m_members.size());

    Protocol::Entered entered{.room = m_card, .players = {}, .actor = player.actor, .master = m_master};
    for (const Member& member : m_members) entered.players.push_back(member.card);
    m_post(peer, Protocol::EncodeNotice(std::move(entered)), Delivery::Reliable);
    // Follows `Entered` on the same ordered delivery, so the newcomer knows the room before the
    // events, which come in the order they were relayed.
    for (const CachedEvent& cached : m_cache) m_post(peer, cached.packet, Delivery::Reliable);
}

void HostedRoom::Dismiss(PeerId peer) {
    // Read before the member is erased; afterwards the peer has no actor number and its cached
    // events would not be found.
    const int actor = ActorOf(peer);
    std::erase_if(m_members, [peer](const Member& member) { return member.peer == peer; });
    m_card.playerCount = static_cast<int>(m_members.size());
    std::erase_if(m_cache, [actor](const CachedEvent& cached) {
        return cached.sender == actor && cached.caching == Caching::WhileSenderStays;
    });
    CountCachedBytes();
    // The front member has the lowest number: when master 2 leaves members 5 and 7 behind, 5 takes
    // over. This is settled before the notice, which names the new master.
    if (actor == m_master && !IsEmpty()) m_master = m_members.front().card.actor;
    Broadcast(Protocol::PlayerLeft{actor, m_master});
}

bool HostedRoom::Change(PeerId peer, Protocol::RoomChange change) {
    const int writer = ActorOf(peer);
    // Merely mentioning `isOpen` or `isVisible` makes the change the master's business, even if
    // the value would stay the same.
    const bool isMembersOwn =
        !change.isOpen && !change.isVisible &&
        std::ranges::all_of(change.properties, [&](const auto& each) { return std::ranges::count(m_memberKeys, each.key) > 0; });
    if (!SpeaksForTheRoom(writer) && !isMembersOwn) {
        Log::Warning("Player {} of the room {} is not its master and may not change it", writer, Name());
        Correct(peer, change);
        // True although nothing changed, because false is kept for a room that would outgrow its
        // limit.
        return true;
    }
    // The change is tried on a copy, so that one that is too large leaves the room as it was.
    auto properties = m_card.properties;
    for (const auto& property : change.properties) Write(properties, property);
    if (BytesOf(properties) > kMaxPropertyBytes) return false;

    m_card.properties = std::move(properties);
    m_card.isOpen = change.isOpen.value_or(m_card.isOpen);
    m_card.isVisible = change.isVisible.value_or(m_card.isVisible);
    change.writer = writer;
    // The writer is among the receivers, which confirms the change to it.
    Broadcast(std::move(change));
    return true;
}

void HostedRoom::Correct(PeerId peer, const Protocol::RoomChange& change) const {
    // Answers just the fields and keys that were asked about, with their present values.
    Protocol::RoomChange truth{.writer = ActorOf(peer), .isOpen = {}, .isVisible = {}, .properties = {}};
    if (change.isOpen) truth.isOpen = m_card.isOpen;
    if (change.isVisible) truth.isVisible = m_card.isVisible;
    for (const auto& asked : change.properties) {
        const auto known = std::ranges::find(m_card.properties, asked.key, &Protocol::Property::key);
        // An absent property reads as null, which is how the client shows one that the room lacks.
        truth.properties.push_back(known == m_card.properties.end() ? Protocol::Property{asked.key, EncodeValue(Value())}
                                                                    : *known);
    }
    m_post(peer, Protocol::EncodeNotice(std::move(truth)), Delivery::Reliable);
}

bool HostedRoom::IsRightful(PeerId peer, const Protocol::Raise& raise) const {
    return raise.caching != Caching::WhileRoomLives || SpeaksForTheRoom(ActorOf(peer));
}

bool HostedRoom::Relay(PeerId peer, Protocol::Raise raise) {
    // A dropped event also returns true, since false means that the cache is full.
    if (!IsRightful(peer, raise)) return true;
    // The host fills in the sender from the connection, so whatever the packet claimed does not
    // count.
    raise.event.sender = ActorOf(peer);
    const Packet packet = Protocol::EncodeNotice(raise.event);
    if (raise.caching != Caching::None) {
        // Checked before anything is posted, so that a refused event reaches nobody. Filling the
        // allowance exactly is allowed.
        if (m_cachedBytes + BytesOf(packet) > m_cacheAllowance) return false;
        m_cache.push_back({raise.event.sender, raise.caching, raise.cacheKey, packet});
        m_cachedBytes += BytesOf(packet);
    }
    const Delivery delivery = raise.isReliable ? Delivery::Reliable : Delivery::Unreliable;
    for (const Member& member : m_members) {
        if (IsAddressed(raise, member.card.actor)) m_post(member.peer, packet, delivery);
    }
    return true;
}

void HostedRoom::Uncache(PeerId peer, int cacheKey) {
    const int actor = ActorOf(peer);
    std::erase_if(m_cache, [&](const CachedEvent& cached) {
        // A member removes its own events under the key, the master those of any sender.
        return cached.key == cacheKey && (cached.sender == actor || actor == m_master);
    });
    CountCachedBytes();
}

void HostedRoom::HandOver(PeerId peer, int newMaster) {
    const bool isPresent = std::ranges::any_of(m_members, [=](const Member& member) { return member.card.actor == newMaster; });
    // Only the present master can hand over, and naming itself does nothing.
    if (ActorOf(peer) != m_master || newMaster == m_master) return;
    // A successor who has just left is answered too, so that the master learns that it still has the role.
    if (isPresent) m_master = newMaster;
    Broadcast(Protocol::MasterChange{m_master});
}

std::vector<PeerId> HostedRoom::Members() const {
    std::vector<PeerId> peers;
    peers.reserve(m_members.size());
    for (const Member& member : m_members) peers.push_back(member.peer);
    return peers;
}

PeerId HostedRoom::MasterPeer() const {
    const auto master = std::ranges::find(m_members, m_master, [](const Member& member) { return member.card.actor; });
    // No member holds the role in an empty room, which gives 0.
    return master == m_members.end() ? 0 : master->peer;
}

void HostedRoom::MakeMaster(PeerId peer) {
    const int actor = ActorOf(peer);
    if (actor == kNoActor || actor == m_master) return;
    m_master = actor;
    Broadcast(Protocol::MasterChange{m_master});
}

int HostedRoom::ActorOf(PeerId peer) const {
    const auto member = std::ranges::find(m_members, peer, &Member::peer);
    return member == m_members.end() ? kNoActor : member->card.actor;
}

bool HostedRoom::IsAddressed(const Protocol::Raise& raise, int actor) const {
    switch (raise.receivers) {
    case Receivers::All: return true;
    case Receivers::Others: return actor != raise.event.sender;
    case Receivers::Master: return actor == m_master;
    case Receivers::Listed: return std::ranges::count(raise.actors, actor) > 0;
    }
    // Reached only by a value outside the enum, which addresses nobody.
    return false;
}

// Recounts from nothing after events were erased; `Relay` only adds to the sum.
void HostedRoom::CountCachedBytes() {
    m_cachedBytes = 0;
    for (const CachedEvent& cached : m_cache) m_cachedBytes += BytesOf(cached.packet);
}

void HostedRoom::Broadcast(Protocol::Notice notice) const {
    // Encoded once, and the same packet is posted to each member.
    const Packet packet = Protocol::EncodeNotice(std::move(notice));
    for (const Member& member : m_members) m_post(member.peer, packet, Delivery::Reliable);
}

}  // namespace Engine

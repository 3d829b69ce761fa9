#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/rooms/protocol.h"

namespace Engine {

/// The host's name for one connection.
using PeerId = std::uint64_t;

/// One room on the host: its players, their master, its properties and the events kept for late joiners.
class HostedRoom {
public:
    using Post = std::function<void(PeerId, const Packet&, Delivery)>;

    /// Members other than the master may write the `memberKeys` of the room's properties, and nothing else of the room.
    /// `clock` gives rising seconds.
    HostedRoom(std::string realm, Protocol::RoomCard card, std::vector<std::string> listedKeys,
               std::vector<std::string> memberKeys, Post post, std::function<double()> clock);

    const std::string& Realm() const { return m_realm; }
    const std::string& Name() const { return m_card.name; }
    bool IsEmpty() const { return m_members.empty(); }
    bool IsListed() const { return m_card.isVisible && !IsEmpty(); }
    /// The room as the lobby shows it: only the listed properties, and no players once it is off the list.
    Protocol::RoomCard Listing() const;

    std::optional<EntryRefusal> WhyNotJoinable() const;
    void Admit(PeerId peer, Protocol::PlayerCard player);
    void Dismiss(PeerId peer);

    /// These two return false when the room would outgrow its memory allowance, and then change nothing. A change or an
    /// event that the peer has no right to is dropped, with a warning.
    bool Change(PeerId peer, Protocol::RoomChange change);
    bool Relay(PeerId peer, Protocol::Raise raise);
    /// Bytes that the room may keep for late joiners: its share of what the host keeps.
    void SetCacheAllowance(std::size_t bytes) { m_cacheAllowance = std::min(bytes, kMaxCachedBytes); }
    /// Whether `actor` may speak for the room itself: change it, and have events kept for as long as it lives. Only the
    /// master does: what a master that has lost the role sent before it heard is refused, so that the room's objects, its bots
    /// among them, are made by one client at a time.
    bool SpeaksForTheRoom(int actor) const { return actor != kNoActor && actor == m_master; }
    /// Whether the peer may raise the event: what outlives its sender is the room's, the bots and the objects that the
    /// master runs for it, so only the master has events kept for the room's life. `Relay` drops the others.
    bool IsRightful(PeerId peer, const Protocol::Raise& raise) const;
    void Uncache(PeerId peer, int cacheKey);
    void HandOver(PeerId peer, int newMaster);
    /// Members by rising actor number.
    std::vector<PeerId> Members() const;
    PeerId MasterPeer() const;
    int MasterActor() const { return m_master; }
    /// `kNoActor` for a peer who is not in the room.
    int ActorOf(PeerId peer) const;
    /// Gives the role to another member, whom everybody is told of.
    void MakeMaster(PeerId peer);
    /// A battle goes on in the room: a unit spawned or moved.
    void NotePlay() { m_playedAt = m_clock(); }
    /// Seconds on the clock when the room last saw its battle go on, or when it was made.
    double PlayedAt() const { return m_playedAt; }

private:
    static constexpr std::size_t kMaxCachedBytes = 4 * 1024 * 1024;

    /// A peer in the room with the card that the others see.
    struct Member {
        PeerId peer = 0;
        Protocol::PlayerCard card;
    };
    /// An event kept for those who enter later.
    struct CachedEvent {
        int sender = kNoActor;
        Caching caching = Caching::None;
        int key = 0;
        Packet packet;
    };

    bool IsAddressed(const Protocol::Raise& raise, int actor) const;
    void CountCachedBytes();
    void Broadcast(Protocol::Notice notice) const;
    /// Tells a member whose change was dropped how the room really is, which also confirms the change to its client.
    void Correct(PeerId peer, const Protocol::RoomChange& change) const;

    std::string m_realm;
    Protocol::RoomCard m_card;
    std::vector<std::string> m_listedKeys;
    std::vector<std::string> m_memberKeys;
    Post m_post;
    std::vector<Member> m_members;  ///< By rising actor number.
    std::vector<CachedEvent> m_cache;
    std::size_t m_cachedBytes = 0;
    std::size_t m_cacheAllowance = kMaxCachedBytes;
    int m_nextActor = 1;
    int m_master = kNoActor;
    std::function<double()> m_clock;
    double m_playedAt = m_clock();  ///< Seconds on the clock.
};

}  // namespace Engine

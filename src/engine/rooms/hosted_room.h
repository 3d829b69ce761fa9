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

    HostedRoom(std::string realm, Protocol::RoomCard card, std::vector<std::string> listedKeys, Post post);

    const std::string& Realm() const { return m_realm; }
    const std::string& Name() const { return m_card.name; }
    bool IsEmpty() const { return m_members.empty(); }
    bool IsListed() const { return m_card.isVisible && !IsEmpty(); }
    /// The room as the lobby shows it: only the listed properties, and no players once it is off the list.
    Protocol::RoomCard Listing() const;

    std::optional<EntryRefusal> WhyNotJoinable() const;
    void Admit(PeerId peer, Protocol::PlayerCard player);
    void Dismiss(PeerId peer);

    /// These two return false when the room would outgrow its memory allowance, and then change nothing.
    bool Change(PeerId peer, Protocol::RoomChange change);
    bool Relay(PeerId peer, Protocol::Raise raise);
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

private:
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
    std::size_t CachedBytes() const;
    void Broadcast(Protocol::Notice notice) const;

    std::string m_realm;
    Protocol::RoomCard m_card;
    std::vector<std::string> m_listedKeys;
    Post m_post;
    std::vector<Member> m_members;  ///< By rising actor number.
    std::vector<CachedEvent> m_cache;
    int m_nextActor = 1;
    int m_master = kNoActor;
};

}  // namespace Engine

#include "engine/rooms/udp_link.h"

#include <algorithm>
#include <atomic>
#include <deque>
#include <stdexcept>
#include <utility>
#include <vector>

#include <enet/enet.h>
#include <enet/time.h>
#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/rooms/room_host.h"
#include "engine/rooms/send_budget.h"

namespace Engine {
namespace {

/// One channel carries everything, so that a stream never overtakes the creation of its object.
constexpr std::size_t kChannels = 1;
constexpr std::size_t kMaxPeers = 512;
/// Slots beyond the places, so that a newcomer is heard when every place is taken, and the place of a peer that plays no
/// battle can make way for him.
constexpr std::size_t kSpareSlots = 16;
/// Milliseconds of silence after which a peer is given up: long enough to sit out the loading of a map.
constexpr enet_uint32 kShortestTimeout = 10'000;
constexpr enet_uint32 kLongestTimeout = 15'000;
/// Sent with a deliberate goodbye; a time-out arrives as 0.
constexpr enet_uint32 kGoodbye = 1;
/// A peer that has not greeted the host within this many milliseconds is hung up, so that silent ones cannot fill it.
constexpr enet_uint32 kGreetingMilliseconds = 5'000;
/// Milliseconds of silence after which a peer is taken for gone as a room's master, though its link still waits for it. Both
/// ends make sure to be heard far more often than this: the link's pings, and in a room each member's streams.
constexpr enet_uint32 kSilentMilliseconds = 800;
constexpr enet_uint32 kPingMilliseconds = 200;
/// Milliseconds at most between two tries of a reliable packet, unless the first try's wait was longer.
constexpr enet_uint32 kLongestResendWait = 250;
/// Peers at once from one address: a household's players, each with the two connections of a battle, and to spare. Eighteen
/// addresses that take all that they may leave nearly half of the places to everybody else.
constexpr std::size_t kMaxPeersPerAddress = 16;
/// Of those, the peers that are not in a room: greeting, in the lobby or choosing one. Only a ticket of the game server lets
/// a peer into a room, so an address that is cheap to have fills no more than this of the host.
constexpr std::size_t kMaxOutsidersPerAddress = 8;
/// Bytes at most waiting for one peer, sent or not, before it acknowledges them: more than the largest room that it might
/// enter. A peer that stops acknowledging is hung up once it holds this much, so that it cannot fill the host's memory.
constexpr std::size_t kMaxQueuedBytes = 8 * 1024 * 1024;
/// Bytes at most that a peer's packets may hold on the host while they wait for their last fragments, or for those sent
/// before them: twice what a member may send into its room at once. The link refuses more, and the peer is hung up.
constexpr std::size_t kMaxWaitingBytes = 2 * static_cast<std::size_t>(SendBudget::kByteBurst);

struct HostDeleter {
    void operator()(ENetHost* host) const { enet_host_destroy(host); }
};
using HostPointer = std::unique_ptr<ENetHost, HostDeleter>;

HostPointer OpenHost(const ENetAddress* address, std::size_t peers, std::size_t maxPacketBytes) {
    static const bool isReady = enet_initialize() == 0;
    HostPointer host(isReady ? enet_host_create(address, peers, kChannels, 0, 0) : nullptr);
    if (host) host->maximumPacketSize = maxPacketBytes;
    return host;
}

std::optional<ENetAddress> Resolve(const std::string& hostName, std::uint16_t port) {
    ENetAddress address{.host = ENET_HOST_ANY, .port = port};
    if (enet_address_set_host(&address, hostName.c_str()) != 0) return std::nullopt;
    return address;
}

void Tune(ENetPeer& peer) {
    enet_peer_timeout(&peer, 0, kShortestTimeout, kLongestTimeout);
    enet_peer_ping_interval(&peer, kPingMilliseconds);
    // Round trips vary with the frame rate, which the throttle would take for congestion and answer by dropping streams.
    enet_peer_throttle_configure(&peer, ENET_PEER_PACKET_THROTTLE_INTERVAL, ENET_PEER_PACKET_THROTTLE_ACCELERATION, 0);
}

/// The link doubles its wait before each new try of a lost reliable packet, holding up everything sent after it, and gives the
/// peer up once a wait outgrows the longest timeout, though all else that it sends is acknowledged. On a line that loses one
/// datagram in ten a packet now and then needs five or six tries: the streams behind it stood still for seconds, and then the
/// player was cut off; and a packet lost twice on a line of 300 ms round trips came 1.4 s late, the news of a new master with
/// it. Here the wait does not grow past the first try's (the round trip and four times its spread), or a quarter of a second
/// on a quick line. The traffic that waits is small, and a line that really is congested says so in its round trip. A peer
/// that has gone is still given up, since its timeout counts from the last acknowledgement of anything.
void KeepResendsPrompt(ENetPeer& peer) {
    if (enet_list_empty(&peer.sentReliableCommands)) return;
    const enet_uint32 longest = std::max(kLongestResendWait, peer.roundTripTime + 4 * peer.roundTripTimeVariance);
    enet_uint32 due = peer.nextTimeout;
    for (ENetListIterator at = enet_list_begin(&peer.sentReliableCommands); at != enet_list_end(&peer.sentReliableCommands);
         at = enet_list_next(at)) {
        auto& command = *reinterpret_cast<ENetOutgoingCommand*>(at);
        command.roundTripTimeout = std::min(command.roundTripTimeout, longest);
        if (ENET_TIME_LESS(command.sentTime + command.roundTripTimeout, due)) due = command.sentTime + command.roundTripTimeout;
    }
    peer.nextTimeout = due;
}

/// What waits in the peer's queues: the bytes of every fragment that is yet to be sent or acknowledged.
std::size_t QueuedBytes(ENetPeer& peer) {
    std::size_t bytes = 0;
    for (ENetList* list : {&peer.outgoingCommands, &peer.sentReliableCommands}) {
        for (ENetListIterator at = enet_list_begin(list); at != enet_list_end(list); at = enet_list_next(at))
            bytes += reinterpret_cast<ENetOutgoingCommand*>(at)->fragmentLength;
    }
    return bytes;
}

void Post(ENetPeer& peer, const Packet& bytes, Delivery delivery) {
    const enet_uint32 flags = delivery == Delivery::Reliable ? ENET_PACKET_FLAG_RELIABLE : ENET_PACKET_FLAG_UNRELIABLE_FRAGMENT;
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), flags);
    if (packet && enet_peer_send(&peer, 0, packet) != 0) enet_packet_destroy(packet);
}

Packet Take(ENetPacket* packet) {
    Packet bytes(packet->data, packet->data + packet->dataLength);
    enet_packet_destroy(packet);
    return bytes;
}

class UdpLink final : public Link {
public:
    UdpLink(const std::string& hostName, std::uint16_t port) : m_host(OpenHost(nullptr, 1, Protocol::kMaxPacketBytes)) {
        const auto address = Resolve(hostName, port);
        if (m_host && address) m_peer = enet_host_connect(m_host.get(), &*address, kChannels, 0);
        if (!m_peer) {
            m_health = Health::Unreachable;
            return;
        }
        enet_peer_timeout(m_peer, 0, kShortestTimeout, kShortestTimeout);
        enet_host_flush(m_host.get());
    }

    ~UdpLink() override {
        if (m_health == Health::Open) enet_peer_disconnect_now(m_peer, kGoodbye);
    }

    void Send(const Packet& packet, Delivery delivery) override {
        if (m_health != Health::Open) return;
        if (!m_isEstablished) {
            m_early.push_back(packet);
            return;
        }
        Post(*m_peer, packet, delivery);
        enet_host_flush(m_host.get());
    }

    std::optional<Packet> Receive() override {
        while (m_health == Health::Open) {
            ENetEvent event{};
            const int outcome = enet_host_service(m_host.get(), &event, 0);
            if (outcome < 0) m_health = Health::Broken;
            if (outcome <= 0) break;
            if (event.type == ENET_EVENT_TYPE_RECEIVE) return Take(event.packet);
            if (event.type == ENET_EVENT_TYPE_CONNECT) Establish();
            if (event.type == ENET_EVENT_TYPE_DISCONNECT) m_health = HealthAfter(event);
        }
        if (m_health == Health::Open && m_isEstablished) KeepResendsPrompt(*m_peer);
        return std::nullopt;
    }

    Health GetHealth() const override { return m_health; }
    int RoundTripMilliseconds() const override { return m_isEstablished ? static_cast<int>(m_peer->roundTripTime) : 0; }

private:
    void Establish() {
        m_isEstablished = true;
        Tune(*m_peer);
        for (const Packet& packet : std::exchange(m_early, {})) Send(packet, Delivery::Reliable);
    }

    Health HealthAfter(const ENetEvent& disconnect) const {
        if (!m_isEstablished) return Health::Unreachable;
        return disconnect.data == kGoodbye ? Health::HungUp : Health::TimedOut;
    }

    HostPointer m_host;
    ENetPeer* m_peer = nullptr;   ///< Owned by `m_host`.
    std::vector<Packet> m_early;  ///< Sent before the handshake was through.
    bool m_isEstablished = false;
    Health m_health = Health::Open;
};

}  // namespace

LinkOpener UdpLinksTo(std::string hostName, std::uint16_t port) {
    return [hostName = std::move(hostName), port] { return std::make_unique<UdpLink>(hostName, port); };
}

/// The listening socket and the room host's name for each of its peers.
class UdpListener::Socket {
public:
    Socket(RoomHost& rooms, HostPointer host) : m_rooms(rooms), m_host(std::move(host)), m_slots(m_host->peerCount) {}

    ~Socket() {
        try {
            for (std::size_t slot = 0; slot < m_slots.size(); ++slot) {
                if (m_slots[slot].id) HangUp(m_host->peers[slot]);
            }
        } catch (const std::exception& error) {
            Log::Warning("Cannot hang up the room peers: {}", error.what());
        }
    }

    std::uint16_t Port() const { return m_host->address.port; }
    std::size_t OverfullHangUps() const { return m_overfullHangUps; }

    void Serve(enet_uint32 patience) {
        for (std::size_t slot = 0; slot < m_slots.size(); ++slot) {
            if (m_slots[slot].id) m_slots[slot].queuedBytes = QueuedBytes(m_host->peers[slot]);
        }
        ENetEvent event{};
        while (enet_host_service(m_host.get(), &event, std::exchange(patience, 0)) > 0) Handle(event);
        for (std::size_t slot = 0; slot < m_slots.size(); ++slot) {
            if (m_slots[slot].id && m_host->peers[slot].state == ENET_PEER_STATE_CONNECTED)
                KeepResendsPrompt(m_host->peers[slot]);
        }
        DropSilent();
        DropHoarders();
        DropIdleAndOverfull();
        NoteSilence();
    }

private:
    void Handle(const ENetEvent& event) {
        ENetPeer& peer = *event.peer;
        if (event.type == ENET_EVENT_TYPE_CONNECT) {
            const enet_uint32 address = peer.address.host;
            const bool isAddressFull =
                PeersFrom(address) >= kMaxPeersPerAddress || OutsidersFrom(address) >= kMaxOutsidersPerAddress;
            if (isAddressFull || !HasPlaceFor(AddressText(peer.address))) return enet_peer_disconnect_now(&peer, kGoodbye);
            Tune(peer);
            Slot& slot = SlotOf(peer);
            slot = {
                .id = m_rooms.Connect([this, &peer](const Packet& packet, Delivery delivery) { Queue(peer, packet, delivery); },
                                      AddressText(peer.address)),
                .since = enet_time_get(),
                .address = address,
                .heardAt = enet_time_get()};
        } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
            Forget(peer);
        } else if (event.type == ENET_EVENT_TYPE_RECEIVE && SlotOf(peer).id == 0) {
            enet_packet_destroy(event.packet);
        } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
            SlotOf(peer).heardAt = enet_time_get();
            const bool isHeard = m_rooms.Receive(SlotOf(peer).id, Take(event.packet));
            SlotOf(peer).hasGreeted |= isHeard;
            if (!isHeard) HangUp(peer);
        }
    }

    /// Posts to the peer unless it holds too much that it has not acknowledged: then it is hung up at the end of the serve.
    void Queue(ENetPeer& peer, const Packet& packet, Delivery delivery) {
        Slot& slot = SlotOf(peer);
        if (slot.isOverfull || slot.queuedBytes + packet.size() > kMaxQueuedBytes) {
            slot.isOverfull = true;
            return;
        }
        slot.queuedBytes += packet.size();
        Post(peer, packet, delivery);
    }

    /// Hangs up on greeted peers that have stayed out of the rooms or kept quiet in one for too long, and on those that
    /// acknowledge too little.
    void DropIdleAndOverfull() {
        for (std::size_t index = 0; index < m_slots.size(); ++index) {
            const Slot& slot = m_slots[index];
            if (!slot.id) continue;
            if (slot.isOverfull) {
                Log::Warning("The room service hangs up on a peer at {}, which has {} kB unacknowledged",
                             AddressText(m_host->peers[index].address), slot.queuedBytes / 1024);
                ++m_overfullHangUps;
            } else if (!slot.hasGreeted || !m_rooms.IsIdle(slot.id)) {
                continue;
            }
            HangUp(m_host->peers[index]);
        }
    }

    /// Hangs up on peers whose packets wait for more than a battle sends: the last fragments of large ones that never come.
    void DropHoarders() {
        for (std::size_t index = 0; index < m_slots.size(); ++index) {
            ENetPeer& peer = m_host->peers[index];
            if (!m_slots[index].id || peer.totalWaitingData < kMaxWaitingBytes) continue;
            Log::Warning("The room service hangs up on a peer at {}, whose unfinished packets hold {} kB",
                         AddressText(peer.address), peer.totalWaitingData / 1024);
            HangUp(peer);
        }
    }

    /// Hangs up on those who have kept quiet since they connected.
    void DropSilent() {
        const enet_uint32 now = enet_time_get();
        for (std::size_t index = 0; index < m_slots.size(); ++index) {
            const Slot& slot = m_slots[index];
            if (slot.id && !slot.hasGreeted && now - slot.since > kGreetingMilliseconds) HangUp(m_host->peers[index]);
        }
    }

    /// Tells the rooms of greeted peers that have gone quiet, or are heard again.
    void NoteSilence() {
        const enet_uint32 now = enet_time_get();
        for (std::size_t index = 0; index < m_slots.size(); ++index) {
            Slot& slot = m_slots[index];
            const ENetPeer& peer = m_host->peers[index];
            if (!slot.id || !slot.hasGreeted || peer.state != ENET_PEER_STATE_CONNECTED) continue;
            const enet_uint32 quiet =
                std::min(ENET_TIME_DIFFERENCE(now, peer.lastReceiveTime), ENET_TIME_DIFFERENCE(now, slot.heardAt));
            const bool isSilent = quiet > kSilentMilliseconds;
            if (std::exchange(slot.isSilent, isSilent) != isSilent) m_rooms.SetSilent(slot.id, isSilent);
        }
    }

    /// True when a place is free for a newcomer from `address`, or a peer whose room holds no battle has made way.
    bool HasPlaceFor(const std::string& address) {
        if (std::ranges::count_if(m_slots, [](const Slot& slot) { return slot.id != 0; }) <
            static_cast<std::ptrdiff_t>(kMaxPeers))
            return true;
        const auto idlest = m_rooms.PlaceToFree(address);
        const auto slot = idlest ? std::ranges::find(m_slots, *idlest, &Slot::id) : m_slots.end();
        if (slot == m_slots.end()) return false;
        Log::Warning("The room service is full: a peer at {}, in whose room no unit has spawned or moved for long, makes way for "
                     "a newcomer",
                     AddressText(m_host->peers[slot - m_slots.begin()].address));
        HangUp(m_host->peers[slot - m_slots.begin()]);
        return true;
    }
    std::size_t PeersFrom(enet_uint32 address) const {
        return static_cast<std::size_t>(
            std::ranges::count_if(m_slots, [&](const Slot& slot) { return slot.id && slot.address == address; }));
    }

    std::size_t OutsidersFrom(enet_uint32 address) const {
        return static_cast<std::size_t>(std::ranges::count_if(
            m_slots, [&](const Slot& slot) { return slot.id && slot.address == address && !m_rooms.IsInRoom(slot.id); }));
    }

    static std::string AddressText(const ENetAddress& address) {
        char text[64] = {};
        enet_address_get_host_ip(&address, text, sizeof text);
        return text;
    }

    void HangUp(ENetPeer& peer) {
        Forget(peer);
        enet_peer_disconnect_now(&peer, kGoodbye);
    }

    void Forget(ENetPeer& peer) { m_rooms.Disconnect(std::exchange(SlotOf(peer), {}).id); }

    /// What the listener knows of one of the socket's peers.
    struct Slot {
        PeerId id = 0;  ///< The room host's name for it; 0 for a free slot.
        enet_uint32 since = 0;
        enet_uint32 address = 0;
        /// When its last packet came. The link's own time for a peer is that of its last acknowledgement, which a lost packet
        /// holds up for a resend or two: on a line of long round trips that looks like silence while the peer talks on.
        enet_uint32 heardAt = 0;
        std::size_t queuedBytes = 0;  ///< Not yet acknowledged, as of the start of the serve, and posted since.
        bool hasGreeted = false;
        bool isSilent = false;
        bool isOverfull = false;  ///< Would have had more than it may hold unacknowledged.
    };

    Slot& SlotOf(const ENetPeer& peer) { return m_slots[peer.incomingPeerID]; }

    RoomHost& m_rooms;
    HostPointer m_host;
    std::vector<Slot> m_slots;                       ///< By peer slot.
    std::atomic<std::size_t> m_overfullHangUps = 0;  ///< Read by other threads than the one that serves.
};

UdpListener::UdpListener(RoomHost& host, const std::string& address, std::uint16_t port) {
    const auto resolved = Resolve(address, port);
    HostPointer socket = resolved ? OpenHost(&*resolved, kMaxPeers + kSpareSlots, Protocol::kMaxPacketBytes) : nullptr;
    if (socket) socket->maximumWaitingData = kMaxWaitingBytes;
    if (!socket) throw std::runtime_error(fmt::format("The room service cannot listen on {}, UDP port {}", address, port));
    m_socket = std::make_unique<Socket>(host, std::move(socket));
}

UdpListener::~UdpListener() = default;

std::uint16_t UdpListener::Port() const {
    return m_socket->Port();
}

std::size_t UdpListener::OverfullHangUps() const {
    return m_socket->OverfullHangUps();
}

void UdpListener::Serve(std::chrono::milliseconds patience) {
    m_socket->Serve(static_cast<enet_uint32>(patience.count()));
}

}  // namespace Engine

/*
 * Plays one client of the room service over ENet and notes what it is told. A request goes from
 * `Say` into ENet's queue and leaves with `Pump` or `Flush`; `Pump` also decodes the notices that
 * have come and writes them into the public fields. So a test speaks, calls `PumpUntil` with a
 * condition on those fields, and then checks them.
 */
#include "support/engine_room_peer.h"

#include <chrono>
#include <thread>

#include <enet/enet.h>

namespace Testing {

struct RoomPeer::Line {
    ENetHost* host = nullptr;
    ENetPeer* peer = nullptr;  ///< Owned by `host`.
};

RoomPeer::RoomPeer(const char* from, int port) : m_line(std::make_unique<Line>()) {
    ENetAddress local{.host = 0, .port = 0};
    enet_address_set_host_ip(&local, from);
    m_line->host = enet_host_create(&local, 1, 1, 0, 0);
    ENetAddress service{.host = 0, .port = static_cast<enet_uint16>(port)};
    enet_address_set_host_ip(&service, "127.0.0.1");
    // Only begins the handshake; `isConnected` turns true in a later `Pump`.
    if (m_line->host) m_line->peer = enet_host_connect(m_line->host, &service, 1, 0);
}

RoomPeer::~RoomPeer() {
    // Destroying the host does not tell the service, so a connected peer says goodbye first, while
    // its host still exists.
    if (m_line->peer && m_line->peer->state == ENET_PEER_STATE_CONNECTED) enet_peer_disconnect_now(m_line->peer, 0);
    if (m_line->host) enet_host_destroy(m_line->host);
}

void RoomPeer::Pump() {
    using namespace Engine::Protocol;
    ENetEvent event{};
    while (m_line->host && enet_host_service(m_line->host, &event, 0) > 0) {
        if (event.type == ENET_EVENT_TYPE_CONNECT) isConnected = true;
        if (event.type == ENET_EVENT_TYPE_DISCONNECT) isHungUp = true;
        if (event.type != ENET_EVENT_TYPE_RECEIVE) continue;
        const auto notice = DecodeNotice({event.packet->data, event.packet->data + event.packet->dataLength});
        // A received packet is the receiver's to free. This comes before the check, so that one
        // that does not decode is freed too.
        enet_packet_destroy(event.packet);
        if (!notice) continue;
        isWelcome |= std::holds_alternative<Welcome>(*notice);
        if (const auto* entered = std::get_if<Entered>(&*notice)) {
            room = entered->room.name;
            actor = entered->actor;
            master = entered->master;
            ++entries;
        }
        const auto* list = std::get_if<RoomList>(&*notice);
        lists += list && list->isComplete ? 1 : 0;
        lefts += std::holds_alternative<Left>(*notice) ? 1 : 0;
        if (const auto* leaver = std::get_if<PlayerLeft>(&*notice)) {
            hasSeenALeaver = true;
            leavers.push_back(leaver->actor);
            master = leaver->master;
        }
        if (const auto* change = std::get_if<MasterChange>(&*notice)) master = change->master;
        if (const auto* event = std::get_if<Event>(&*notice)) eventBytes += event->content.size();
        if (const auto* refused = std::get_if<Refused>(&*notice)) refusal = refused->reason;
    }
}

void RoomPeer::Greet() {
    Say(Engine::Protocol::Hello{"test", ""});
    hasGreeted = true;
}

void RoomPeer::Flush() {
    if (m_line->host) enet_host_flush(m_line->host);
}

// Needs a finished handshake: until then ENet refuses the packet, and the message is dropped.
void RoomPeer::Say(Engine::Protocol::Request request) {
    const Engine::Packet bytes = Engine::Protocol::EncodeRequest(std::move(request));
    // A peer that the service has hung up takes nothing, and the packet stays the sender's to free.
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);
    if (!m_line->peer || enet_peer_send(m_line->peer, 0, packet) != 0) enet_packet_destroy(packet);
}

// Leaves the service with a message that it can never complete, as the missing fragment is no
// longer queued anywhere. Only the size matters, so the content is not filled in.
void RoomPeer::SendAllButTheLastFragment(std::size_t bytes) {
    ENetPacket* packet = enet_packet_create(nullptr, bytes, ENET_PACKET_FLAG_RELIABLE);
    if (!m_line->peer || enet_peer_send(m_line->peer, 0, packet) != 0) return enet_packet_destroy(packet);
    // The fragments are queued in order, so the last command is the last fragment.
    ENetList& queue = m_line->peer->outgoingCommands;
    auto* last = reinterpret_cast<ENetOutgoingCommand*>(enet_list_previous(enet_list_end(&queue)));
    // Each queued fragment holds a reference to the packet. Fewer than two means that it fitted
    // into one command, so there is no fragment to hold back.
    if (last->packet != packet || packet->referenceCount < 2) return;
    enet_list_remove(&last->outgoingCommandList);
    // Gives up the reference of the removed command; otherwise the packet would not be freed when
    // the other fragments are done.
    --packet->referenceCount;
    enet_free(last);
    Flush();
}

bool RoomPeer::IsAcknowledged() const {
    // Nothing waits to be sent, and nothing sent waits for its acknowledgement. Acknowledgements
    // are taken in by `Pump`, so without it the answer does not turn true after a send.
    return m_line->peer && enet_list_empty(&m_line->peer->outgoingCommands) &&
           enet_list_empty(&m_line->peer->sentReliableCommands);
}

bool PumpUntil(RoomPeers& peers, const std::function<bool()>& condition, double seconds) {
    using Clock = std::chrono::steady_clock;
    // All peers are pumped before each check, so the condition sees fresh fields. One second
    // allows at most about 200 passes, 5 ms apart; with 0 seconds the result is false without a
    // check.
    for (const auto start = Clock::now(); std::chrono::duration<double>(Clock::now() - start).count() < seconds;
         std::this_thread::sleep_for(std::chrono::milliseconds(5))) {
        for (auto& peer : peers) peer->Pump();
        if (condition()) return true;
    }
    return false;
}

}  // namespace Testing

/*
 * Joins a client to a room host in the same process through direct calls. Sending runs the host's
 * handling before it returns, while packets from the host wait in an inbox until the client asks
 * for them. A packet that the host refuses ends the connection, and what is already in the inbox
 * can still be read.
 */
#include "engine/rooms/local_link.h"

#include <deque>
#include <utility>

#include "engine/core/log.h"
#include "engine/rooms/room_host.h"

namespace Engine {
namespace {

class LocalLink final : public Link {
public:
    explicit LocalLink(std::shared_ptr<RoomHost> host)
        : m_host(std::move(host)),
          m_peer(m_host->Connect([this](const Packet& packet, Delivery) { m_inbox.push_back(packet); })) {}
    // The host's callback holds this link's address, so a copy would leave it pointing at the
    // wrong inbox.
    LocalLink(const LocalLink&) = delete;
    LocalLink& operator=(const LocalLink&) = delete;
    ~LocalLink() override {
        // An exception that escaped a destructor would end the program.
        try {
            m_host->Disconnect(m_peer);
        } catch (const std::exception& error) {
            Log::Warning("Cannot hang up room peer {}: {}", m_peer, error.what());
        }
    }

    void Send(const Packet& packet, Delivery) override {
        if (m_health != Health::Open || m_host->Receive(m_peer, packet)) return;
        m_host->Disconnect(m_peer);
        m_health = Health::HungUp;
    }

    std::optional<Packet> Receive() override {
        if (m_inbox.empty()) return std::nullopt;
        Packet packet = std::move(m_inbox.front());
        m_inbox.pop_front();
        return packet;
    }

    Health GetHealth() const override { return m_health; }
    int RoundTripMilliseconds() const override { return 0; }

private:
    std::shared_ptr<RoomHost> m_host;
    // Stays declared before `m_peer`, whose initializer connects, so that the inbox exists if the
    // host posts during the call.
    std::deque<Packet> m_inbox;
    PeerId m_peer;
    Health m_health = Health::Open;
};

}  // namespace

LinkOpener LocalLinksTo(std::shared_ptr<RoomHost> host) {
    return [host = std::move(host)] { return std::make_unique<LocalLink>(host); };
}

}  // namespace Engine

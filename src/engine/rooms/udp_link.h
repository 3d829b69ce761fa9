#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/rooms/link.h"

namespace Engine {

class RoomHost;

/// Links over UDP to the host that a `UdpListener` serves at this name or address.
LinkOpener UdpLinksTo(std::string hostName, std::uint16_t port);

/// Lets clients on the network reach a room host.
class UdpListener {
public:
    /// Port 0 takes any free one. Throws `std::runtime_error` when the address cannot be bound.
    UdpListener(RoomHost& host, const std::string& address, std::uint16_t port);
    /// Hangs up on every client.
    ~UdpListener();

    std::uint16_t Port() const;
    /// The peers hung up so far for holding more than they may unacknowledged; safe to read from any thread.
    std::size_t OverfullHangUps() const;
    /// Serves what has arrived, waiting at most `patience` for the first packet.
    void Serve(std::chrono::milliseconds patience);

private:
    class Socket;
    std::unique_ptr<Socket> m_socket;
};

}  // namespace Engine

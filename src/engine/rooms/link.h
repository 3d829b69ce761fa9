#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/bytes.h"

namespace Engine {

using Packet = Bytes;

/// Reliable packets all arrive, in order. Others may be lost, but never overtake.
enum class Delivery { Reliable, Unreliable };

/// A client's end of one connection to the room host. Packets may be sent from the start; destroying the link hangs up.
class Link {
public:
    /// How the connection fares.
    enum class Health {
        Open,
        Unreachable,  ///< The host never answered.
        TimedOut,     ///< The host fell silent.
        Broken,       ///< The transport itself failed.
        HungUp,       ///< The host ended the connection.
    };

    virtual ~Link() = default;

    virtual void Send(const Packet& packet, Delivery delivery) = 0;
    /// The next packet that has arrived. Those that came before a failure are still handed out.
    virtual std::optional<Packet> Receive() = 0;
    virtual Health GetHealth() const = 0;
    virtual int RoundTripMilliseconds() const = 0;
};

/// Opens a new connection to the room host.
using LinkOpener = std::function<std::unique_ptr<Link>()>;

}  // namespace Engine

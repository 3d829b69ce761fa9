#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "backend/battle/battle_witness.h"
#include "engine/rooms/room_host.h"
#include "engine/rooms/udp_link.h"

namespace Backend {

/// The room service on the network, served by a thread of its own until it is destroyed.
class RoomServer {
public:
    /// Port 0 takes any free one. Throws when the address cannot be bound.
    /// A non-empty `ticketKey` lets into rooms only the players to whom the game server issued tickets under it. `clock` gives
    /// the rooms steadily rising seconds; tests may move it.
    RoomServer(const std::string& address, int port, std::vector<std::string> regions,
               std::shared_ptr<BattleWitness> witness = nullptr, std::string ticketKey = {},
               std::function<double()> clock = SteadySeconds);

    static double SteadySeconds();

    int Port() const { return m_listener.Port(); }
    /// The members hung up so far for acknowledging too little of what was sent them.
    std::size_t OverfullHangUps() const { return m_listener.OverfullHangUps(); }

private:
    Engine::RoomHost m_host;
    Engine::UdpListener m_listener;
    std::jthread m_thread;
};

}  // namespace Backend

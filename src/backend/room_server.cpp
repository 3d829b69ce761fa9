#include "backend/room_server.h"

#include <chrono>
#include <utility>

namespace Backend {
namespace {

constexpr std::chrono::milliseconds kPatience(20);
/// The code of a unit's spawn order, which the game raises for each life of a unit.
constexpr std::uint8_t kSpawnOrderCode = 50;

}  // namespace

double RoomServer::SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

RoomServer::RoomServer(const std::string& address, int port, std::vector<std::string> regions,
                       std::shared_ptr<BattleWitness> witness, std::string ticketKey, std::function<double()> clock)
    : m_host(std::move(clock), std::move(regions)), m_listener(m_host, address, static_cast<std::uint16_t>(port)) {
    // Set up before the thread starts serving, which then is the only one to touch the host.
    m_host.CountAsPlay(kSpawnOrderCode);
    if (witness) m_host.Watch([witness](const Engine::RoomNews& news) { witness->Hear(news); });
    if (!ticketKey.empty()) m_host.RequireTickets(std::move(ticketKey));
    m_thread = std::jthread([this](const std::stop_token& stop) {
        while (!stop.stop_requested()) m_listener.Serve(kPatience);
    });
}

}  // namespace Backend

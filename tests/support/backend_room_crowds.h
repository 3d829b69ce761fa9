#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>

#include "engine/rooms/protocol.h"
#include "support/engine_room_peer.h"

namespace Backend {

/// The key under which the servers of these tests issue and check room tickets.
inline constexpr char kRoomsKey[] = "rooms";

std::string TicketOf(int player);
Engine::Protocol::CreateRoom NewRoom(int player);
Engine::Protocol::JoinRoom Joining(const std::string& room, int player);
/// An event of `bytes` for the others in the room; by default one of the game's own, which spawns and moves no unit.
Engine::Protocol::Raise Said(std::size_t bytes, std::uint8_t code = 1);

/// Peers that a thread of their own makes, feeds and pumps every few milliseconds for as long as this lives; the test reads
/// them in between.
class Served {
public:
    using Step = std::function<void(Testing::RoomPeers&)>;
    explicit Served(Step step)
        : m_thread([this, step = std::move(step)](const std::stop_token& stop) {
              for (; !stop.stop_requested(); std::this_thread::sleep_for(std::chrono::milliseconds(2))) {
                  const std::scoped_lock lock(m_mutex);
                  step(m_peers);
              }
          }) {}

    template <class Reader>
    auto Read(Reader reader) {
        const std::scoped_lock lock(m_mutex);
        return reader(std::as_const(m_peers));
    }

private:
    std::mutex m_mutex;
    Testing::RoomPeers m_peers;
    std::jthread m_thread;  ///< Last, so that it stops before the peers go.
};

/// Who play in an honest room, and what they say.
struct Honest {
    int players = 6;
    std::uint8_t code = 1;                  ///< Of what each says.
    std::optional<std::uint8_t> guestCode;  ///< Of what all but the master say, if not `code`.
    std::string household;                  ///< Their one address; by default each has his own.
    int firstPlayer = 1;                    ///< Whose ticket the master holds; the others hold the next ones.
};

/// Players in one room, the first its master, who each say a little ten times a second.
Served::Step HonestRoom(int port, Honest honest = {});

/// Seconds until a newcomer from `from` has made a room and a friend of his has joined it, with no attacker in his way;
/// nothing if they did not within ten seconds.
std::optional<double> SecondsToARoom(int port, const char* from, int player);
void ReportTimeToARoom(std::string_view attack, std::optional<double> seconds);

/// Whether all of an honest room's players are in it.
bool AllIn(const Testing::RoomPeers& peers, std::size_t players);
/// Waits up to ten seconds for `done`, and says whether it came.
bool WaitUntil(const std::function<bool()>& done);
/// Waits up to ten seconds for all of an honest room's players to be in it.
bool AllCameIn(Served& honest, std::size_t players);

}  // namespace Backend

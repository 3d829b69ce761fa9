#pragma once

#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "backend/battle/seen_room.h"
#include "engine/core/crypto.h"
#include "engine/rooms/room_host.h"

namespace Backend {

/// What the room service of this process saw of its rooms, so that a battle's report can be held against it. It hears the
/// rooms on their thread and answers the game server on its own. A room is remembered while somebody is in it and while it
/// is among the last rooms of anybody who entered it, so that one player's comings and goings forget only his own rooms.
class BattleWitness {
public:
    using Sight = RoomSight;

    /// `clock` gives steadily rising seconds, read on the rooms' thread and on the server's.
    explicit BattleWitness(std::function<double()> clock = SteadySeconds);

    void Hear(const Engine::RoomNews& news);
    /// Names the service's run: rooms of another run may have had the same names.
    const std::string& Run() const { return m_run; }
    /// Nothing for a room that the service has not hosted, or has forgotten.
    std::optional<Sight> Look(const std::string& room, int playerId) const;

    static double SteadySeconds();

private:
    /// A room, and how many players keep it among their last.
    struct Kept {
        SeenRoom room;
        int keepers = 0;
    };

    void Keep(int playerId, const std::string& room);
    void Release(const std::string& room);

    std::function<double()> m_clock;
    const std::string m_run = Engine::RandomToken();
    mutable std::mutex m_mutex;
    std::map<std::string, Kept> m_rooms;
    std::map<int, std::deque<std::string>> m_lastRooms;  ///< By player id, the latest last.
};

}  // namespace Backend

#pragma once

#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "engine/core/crypto.h"
#include "engine/rooms/room_host.h"

namespace Backend {

/// What the room service of this process saw of its rooms, so that a battle's report can be held against it. It hears the
/// rooms on their thread and answers the game server on its own.
class BattleWitness {
public:
    /// What one room has seen so far.
    struct Sight {
        bool isPlayerThere = false;  ///< The player whose id is asked about is in the room now.
        int players = 0;             ///< Who entered it, all told.
        int kills = 0;               ///< Units killed in it, by the events relayed.
    };

    void Hear(const Engine::RoomNews& news);
    /// Names the service's run: rooms of another run may have had the same names.
    const std::string& Run() const { return m_run; }
    /// Nothing for a room that the service has not hosted, or has long forgotten.
    std::optional<Sight> Look(const std::string& room, int playerId) const;

private:
    /// What the room service saw of one room: who is present, how many played and how many kills it relayed.
    struct Room {
        std::map<Engine::PeerId, std::string> present;  ///< By peer, the nickname.
        int players = 0;
        int kills = 0;
    };

    const std::string m_run = Engine::RandomToken();
    mutable std::mutex m_mutex;
    std::map<std::string, Room> m_rooms;
    std::deque<std::string> m_order;  ///< Oldest first, so that the oldest are forgotten first.
};

}  // namespace Backend

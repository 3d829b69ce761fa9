#pragma once

#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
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
        int kills = 0;               ///< Units killed in it, each by the word of the client that ran the unit.
        int killsByPlayer = 0;       ///< Of those, the ones that the player whose id is asked about made.
        bool hasOpponent = false;    ///< Another player entered it, or its master brought in bots.
        int ends = 0;                ///< Times that its master said that the battle was over.
        double seconds = 0;          ///< That the player whose id is asked about has spent in it.
    };

    /// `clock` gives steadily rising seconds, read on the rooms' thread and on the server's.
    explicit BattleWitness(std::function<double()> clock = SteadySeconds);

    void Hear(const Engine::RoomNews& news);
    /// Names the service's run: rooms of another run may have had the same names.
    const std::string& Run() const { return m_run; }
    /// Nothing for a room that the service has not hosted, or has long forgotten.
    std::optional<Sight> Look(const std::string& room, int playerId) const;

    static double SteadySeconds();

private:
    /// A player in the room now.
    struct Stay {
        int playerId = 0;
        double since = 0;  ///< Seconds on the clock.
    };
    /// What the room service saw of one room.
    struct Room {
        std::map<Engine::PeerId, Stay> present;
        std::map<int, double> secondsBefore;  ///< By player id, of the stays that are over.
        std::set<int> playerIds;              ///< Of everybody who entered.
        std::map<int, int> playerIdsByActor;  ///< An actor number is never given twice in a room.
        std::map<int, int> killsBy;           ///< By player id.
        int players = 0;
        int kills = 0;
        bool hasBots = false;
        int ends = 0;
    };

    void HearEvent(Room& room, const Engine::RoomNews& news);

    std::function<double()> m_clock;
    const std::string m_run = Engine::RandomToken();
    mutable std::mutex m_mutex;
    std::map<std::string, Room> m_rooms;
    std::deque<std::string> m_order;  ///< Oldest first, so that the oldest are forgotten first.
};

}  // namespace Backend

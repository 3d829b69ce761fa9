#pragma once

#include <map>
#include <set>

#include "engine/rooms/room_host.h"

namespace Backend {

/// What one room has seen so far, as one player asks about it.
struct RoomSight {
    bool isPlayerThere = false;  ///< The player whose id is asked about is in the room now.
    int players = 0;             ///< Who entered it, all told.
    int kills = 0;               ///< Deaths of units in it, each by the word of the client that ran the unit.
    int killsByPlayer = 0;       ///< Of those, the ones that the player whose id is asked about made, as his own client bore out.
    bool hasOpponent = false;    ///< Another player entered it, or a bot that its master brought in fought there.
    int ends = 0;                ///< Times that its master said that the battle was over.
    double seconds = 0;          ///< That the player whose id is asked about has spent in it.
};

/// What the room service saw of one battle room: who was in it, which units lived and died there, and whose own client bore
/// out each kill. A unit dies no sooner than it can live again, a bot only in a life that the room saw it spawned for, and a
/// kill needs both the word of the client that ran the victim and the killer's own hits on it in that life, which that
/// client bore out by telling of damage from him where it told of damage in that life (the master, for a bot: anywhere in the
/// room), but for the master's own kills of his bots, whose hits never travel.
class SeenRoom {
public:
    /// `playerId` is whom the ticket named, or else what the nickname says.
    void Enter(Engine::PeerId peer, int playerId, int actor, double now);
    void Leave(Engine::PeerId peer, double now);
    void Relay(const Engine::RoomNews& news, double now);

    bool IsEmpty() const { return m_present.empty(); }
    RoomSight SightOf(int playerId, double now) const;

private:
    /// A player in the room now.
    struct Stay {
        int playerId = 0;
        double since = 0;  ///< Seconds on the clock.
    };
    /// A unit's present life, by what the room saw of it.
    struct Life {
        double diedAt = -1e9;          ///< Seconds on the clock of its last death.
        std::map<int, double> hitsBy;  ///< Seconds of the last hit on it that each player's own client sent, by player id.
        /// Seconds of the last damage from each player that the client that runs the unit told of, by player id.
        std::map<int, double> damageBy;
        double mastersHitAt = -1e9;       ///< Seconds of the last damage that the master told of a bot taking from his own hand.
        std::map<int, double> botHitsBy;  ///< Seconds of the last damage that the master told of a bot taking from each bot.
        bool isDamageTold = false;        ///< The client that runs the unit has told of damage that it took in this life.
    };

    void HearHit(int victim, int attacker, const Engine::RoomNews& news, double now);
    void HearDamage(int victim, int attacker, const Engine::RoomNews& news, double now);
    void HearDeath(int victim, int attacker, const Engine::RoomNews& news, double now);
    /// Who is paid for the death of `victim`, whom the client that runs it says `attacker` killed.
    std::set<int> KillersOf(int victim, int attacker, const Life& life, int master, double now) const;
    /// Seconds of each player's last hit on the unit in this life that counts, by player id; `speaker` runs the unit.
    std::map<int, double> BorneOutHits(int unit, const Life& life, int speaker) const;
    /// The unit's life, or null for a number that is neither a bot nor a player's actor in the room, or one too many.
    Life* LifeOf(int unit);
    bool IsPlayerActor(int actor) const { return m_playerIdsByActor.contains(actor); }

    std::map<Engine::PeerId, Stay> m_present;
    std::map<int, double> m_secondsBefore;  ///< By player id, of the stays that are over.
    std::set<int> m_playerIds;              ///< Of everybody who entered.
    std::map<int, int> m_playerIdsByActor;  ///< An actor number is never given twice in a room.
    std::map<int, int> m_killsBy;           ///< By player id.
    std::map<int, Life> m_lives;            ///< By unit number: a player's actor, or a bot's id.
    std::set<int> m_damageTellers;          ///< The actors whose clients have told of damage that their units took.
    int m_players = 0;
    int m_kills = 0;
    int m_botSpawns = 0;  ///< Lives that the master gave bots.
    int m_botDeaths = 0;
    bool m_hasBotFought = false;
    int m_ends = 0;
};

}  // namespace Backend

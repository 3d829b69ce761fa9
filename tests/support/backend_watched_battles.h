#pragma once

#include <memory>
#include <string>

#include "backend/battle/battle_witness.h"
#include "engine/rooms/room_host.h"
#include "support/backend_fixture.h"

namespace Backend {

inline constexpr int kClaimedVictory = 2;
inline constexpr int kClaimedDefeat = 3;
inline constexpr int kFirstBot = 901;

/// One deed of a battle's report, of the player's soldier.
Json Deed(int type, double damage = 0);
inline const Json kClaimedHit = Deed(2, 100);
inline const Json kClaimedKill = Deed(7);
inline const Json kCapture = Deed(3);
inline const Json kDefence = Deed(4);

/// The bytes of one of the game's events as its client raises it in a room: its number, then its payload.
Engine::Bytes GameEvent(std::int32_t id, Engine::ByteSpan payload);
/// "Unit killed", or with `event` another that holds one hit: a list that holds the hit, whose fields are big-endian.
Engine::Bytes Killed(int victim, int attacker, std::int32_t event = 1509);
/// "Out of time": a player's own battle is over.
Engine::Bytes OutOfTime(int player);

/// What a battle paid one player.
struct Pay {
    std::int64_t silver = 0;
    std::int64_t experience = 0;
    int rating = 0;

    static Pay Of(const Json& result);
    Pay& operator+=(const Pay& more);
};

/// A game server beside the room service that it watches, as in the game's own process and in brakmoor-server, on one clock
/// that the test moves. The players speak to both as their clients do, and an attacker as he pleases.
class WatchedBattles : public testing::Test {
protected:
    /// One client of the room service: it greets, and enters a room of its own or the one named.
    struct RoomPeer {
        Engine::PeerId peer = 0;
        int actor = Engine::kNoActor;
        std::string room;
    };

    WatchedBattles();

    RoomPeer Enter(TestClient& player, const std::string& room = {});
    RoomPeer Enter(int playerId, const std::string& room = {});
    void Raise(const RoomPeer& from, std::uint8_t code, Engine::Bytes content, Engine::Caching caching = Engine::Caching::None);
    /// The master brings a bot in, as the game does, with a spawn order kept for the room's life.
    void SpawnBot(const RoomPeer& master) { Raise(master, 50, {1, 2, 3}, Engine::Caching::WhileRoomLives); }
    /// The shooter's client tells the victim's owner of its hits, as the game does.
    void Hit(const RoomPeer& from, int victim) { Raise(from, 1, Killed(victim, from.actor, 1510)); }
    void Kill(const RoomPeer& from, int victim, int attacker) { Raise(from, 1, Killed(victim, attacker)); }
    void EndOwnBattle(const RoomPeer& from) { Raise(from, 1, OutOfTime(from.actor)); }
    void Leave(const RoomPeer& from);
    /// The player opens rooms and leaves each at once, as fast as he can.
    void Churn(TestClient& player, int rooms);

    std::string Start(TestClient& player, const RoomPeer& in);
    /// The end report, `seconds` after the start as the client counts them.
    Json End(TestClient& player, const std::string& battle, int outcome, Json::ItemList events, int seconds);
    static std::int64_t Paid(const Json& result, const std::string& currency);

    double now = 1'800'000'000;
    std::shared_ptr<BattleWitness> witness = std::make_shared<BattleWitness>([this] { return now; });
    Engine::RoomHost rooms{[this] { return now; }};
    Router server{{.clock = [this] { return now; }, .seed = 1, .witness = witness}};
    TestClient client{server};
};

}  // namespace Backend

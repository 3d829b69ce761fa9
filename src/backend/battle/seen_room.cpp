#include "backend/battle/seen_room.h"

#include <algorithm>
#include <optional>

#include "engine/core/bytes.h"

namespace Backend {
namespace {

/// How the game carries its events through a room: event code 1, holding a value of custom type 68 whose bytes begin with
/// the event's number, followed by its payload.
constexpr std::uint8_t kGameEventCode = 1;
constexpr std::uint8_t kCustomValueTag = 255;
constexpr std::uint8_t kGameEventType = 68;
/// A unit's spawn order: the master raises one for the room's life for each life of a bot.
constexpr std::uint8_t kSpawnCode = 50;

/// The game's events that the room reads.
constexpr std::int32_t kPlayerOutOfTime = 102;  ///< A player's battle is over, by his own client; the payload is his id.
/// The hits that a thrower's client found; the payload holds victim, damage and attacker, little-endian.
constexpr std::int32_t kThrowableHit = 1301;
constexpr std::int32_t kUnitTakesDamage = 1501;  ///< By the client that runs the victim; the payload holds the hit.
constexpr std::int32_t kUnitKilled = 1509;       ///< By the client that runs the victim; the payload holds the hit that killed.
constexpr std::int32_t kShellHit = 1510;         ///< The hits that a shooter's client found; the payload holds them.

/// A unit's hit, as a list of values: the list's tag and length, then the hit as custom type 83 with its big-endian fields.
constexpr std::uint8_t kListTag = 10;
constexpr std::uint8_t kHitType = 83;
/// Bots are numbered from here up, above every actor number; the master runs them. A player's unit has his actor number.
constexpr int kFirstBotId = 900;

/// Seconds from a unit's death to its next one at the least: the wait to come back. The seeded battles see more than five.
constexpr double kShortestLifeSeconds = 4;
/// Seconds before a unit's death in which a player's own hit on it is the killing blow.
constexpr double kKillingBlowSeconds = 3;
/// Units whose lives a room follows: more than its places hold, players and bots together.
constexpr std::size_t kMostUnits = 64;

/// A game event's number, and a reader at its payload.
struct GameEvent {
    std::int32_t id = 0;
    Engine::ByteReader payload;
};

std::optional<GameEvent> GameEventOf(const Engine::RoomNews& news) {
    if (news.code != kGameEventCode) return std::nullopt;
    try {
        Engine::ByteReader reader(news.content);
        if (reader.Read<std::uint8_t>() != kCustomValueTag || reader.Read<std::uint8_t>() != kGameEventType) return std::nullopt;
        Engine::ByteReader packed(reader.ReadBytes(reader.Read<std::uint32_t>()));
        const auto id = packed.Read<std::int32_t>();
        return GameEvent{id, Engine::ByteReader(packed.ReadBytes(packed.Remaining()))};
    } catch (const Engine::MalformedBytes&) {
        return std::nullopt;
    }
}

/// Who hit or killed whom, by the units' numbers.
struct Blow {
    int victim = 0;
    int attacker = 0;
};

Blow BlowOf(Engine::ByteReader payload) {
    if (payload.Read<std::uint8_t>() != kListTag || payload.Read<std::uint16_t>() == 0)
        throw Engine::MalformedBytes("A hit holds no list");
    if (payload.Read<std::uint8_t>() != kCustomValueTag || payload.Read<std::uint8_t>() != kHitType)
        throw Engine::MalformedBytes("A hit holds none");
    Engine::ByteReader hit(payload.ReadBytes(payload.Read<std::uint32_t>()), Engine::ByteOrder::big);
    const auto victim = hit.Read<std::int32_t>();
    return {victim, hit.Read<std::int32_t>()};
}

Blow ThrownBlowOf(Engine::ByteReader payload) {
    const auto victim = payload.Read<std::int32_t>();
    payload.Read<std::int32_t>();
    return {victim, payload.Read<std::int32_t>()};
}

bool IsBot(int unit) {
    return unit >= kFirstBotId;
}

/// Only the client that runs a unit may speak for it: its player's, or the master's for a bot.
bool RunsTheUnit(const Engine::RoomNews& news, int unit) {
    return news.actor != Engine::kNoActor && news.actor == (IsBot(unit) ? news.master : unit);
}

template <class T>
T Of(const std::map<int, T>& byPlayer, int playerId) {
    const auto found = byPlayer.find(playerId);
    return found == byPlayer.end() ? T{} : found->second;
}

}  // namespace

void SeenRoom::Enter(Engine::PeerId peer, int playerId, int actor, double now) {
    m_present[peer] = {playerId, now};
    m_playerIds.insert(playerId);
    m_playerIdsByActor[actor] = playerId;
    ++m_players;
}

void SeenRoom::Leave(Engine::PeerId peer, double now) {
    if (const auto stay = m_present.find(peer); stay != m_present.end()) {
        m_secondsBefore[stay->second.playerId] += now - stay->second.since;
        m_present.erase(stay);
    }
}

void SeenRoom::Relay(const Engine::RoomNews& news, double now) {
    const bool isMaster = news.actor != Engine::kNoActor && news.actor == news.master;
    if (news.code == kSpawnCode && isMaster && news.caching == Engine::Caching::WhileRoomLives) ++m_botSpawns;
    auto event = GameEventOf(news);
    if (!event) return;
    try {
        switch (event->id) {
        case kShellHit: {
            const Blow blow = BlowOf(event->payload);
            return HearHit(blow.victim, blow.attacker, news, now);
        }
        case kThrowableHit: {
            const Blow blow = ThrownBlowOf(event->payload);
            return HearHit(blow.victim, blow.attacker, news, now);
        }
        case kUnitTakesDamage: {
            const Blow blow = BlowOf(event->payload);
            return HearDamage(blow.victim, blow.attacker, news, now);
        }
        case kUnitKilled: {
            const Blow blow = BlowOf(event->payload);
            return HearDeath(blow.victim, blow.attacker, news, now);
        }
        case kPlayerOutOfTime:
            if (isMaster && event->payload.Read<std::int32_t>() == news.actor) ++m_ends;
            return;
        default: return;
        }
    } catch (const Engine::MalformedBytes&) {
        return;
    }
}

SeenRoom::Life* SeenRoom::LifeOf(int unit) {
    if (!IsBot(unit) && !IsPlayerActor(unit)) return nullptr;
    if (const auto found = m_lives.find(unit); found != m_lives.end()) return &found->second;
    return m_lives.size() < kMostUnits ? &m_lives[unit] : nullptr;
}

void SeenRoom::HearHit(int victim, int attacker, const Engine::RoomNews& news, double now) {
    // A client finds its own player's hits, and none of another's.
    if (attacker != news.actor || victim == attacker || !IsPlayerActor(attacker)) return;
    Life* life = LifeOf(victim);
    if (!life) return;
    life->hitsBy[m_playerIdsByActor.at(attacker)] = now;
    if (IsBot(victim)) m_hasBotFought = true;
}

void SeenRoom::HearDamage(int victim, int attacker, const Engine::RoomNews& news, double now) {
    if (!RunsTheUnit(news, victim)) return;
    // A bot fights where the client that runs a unit says that the bot hit it, or that it was hit by the bot.
    if (IsBot(victim) || IsBot(attacker)) m_hasBotFought = true;
    Life* life = LifeOf(victim);
    if (!life) return;
    life->isDamageTold = true;
    m_damageTellers.insert(news.actor);
    if (IsPlayerActor(attacker) && attacker != victim) life->damageBy[m_playerIdsByActor.at(attacker)] = now;
    if (!IsBot(victim)) return;
    // The master's own hits on his bots never travel, so his client's word of the damage that they did stands for them.
    if (attacker == news.master) life->mastersHitAt = now;
    if (IsBot(attacker) && attacker != victim) life->botHitsBy[attacker] = now;
}

void SeenRoom::HearDeath(int victim, int attacker, const Engine::RoomNews& news, double now) {
    if (!RunsTheUnit(news, victim)) return;
    Life* life = LifeOf(victim);
    // A unit dies once a life: a bot in one that the master gave it, and any unit no sooner than it can come back.
    if (!life || now - life->diedAt < kShortestLifeSeconds) return;
    if (IsBot(victim) && m_botDeaths >= m_botSpawns) return;
    m_botDeaths += IsBot(victim) ? 1 : 0;
    m_hasBotFought |= IsBot(victim);
    ++m_kills;

    // The blow that killed is damage that the client told of too.
    if (IsPlayerActor(attacker) && attacker != victim) life->damageBy[m_playerIdsByActor.at(attacker)] = now;
    for (const int killer : KillersOf(victim, attacker, *life, news.master, now)) ++m_killsBy[killer];
    *life = Life{};
    life->diedAt = now;
}

std::map<int, double> SeenRoom::BorneOutHits(int unit, const Life& life, int speaker) const {
    // A player's own client may say that he hit every unit all the time. His hit counts where the client that runs the
    // unit told of damage from him in this life too, from the earlier of the two. A player's life in which his client told
    // of no damage is left to its killers' hits alone, so that the victim cannot take a kill from the player who made it
    // by keeping quiet, however much he told of in his other lives. The master's own hits on his bots never travel, so his
    // client is judged over the whole room: he could as well leave a bot's death unsaid.
    if (!(IsBot(unit) ? m_damageTellers.contains(speaker) : life.isDamageTold)) return life.hitsBy;
    std::map<int, double> borneOut;
    for (const auto& [playerId, hitAt] : life.hitsBy) {
        if (const auto damage = life.damageBy.find(playerId); damage != life.damageBy.end())
            borneOut[playerId] = std::min(hitAt, damage->second);
    }
    return borneOut;
}

std::set<int> SeenRoom::KillersOf(int victim, int attacker, const Life& life, int master, double now) const {
    const std::map<int, double> hits = BorneOutHits(victim, life, IsBot(victim) ? master : victim);
    const auto last = std::ranges::max_element(hits, {}, [](const auto& hit) { return hit.second; });
    const bool hasKillingBlow = last != hits.end() && now - last->second <= kKillingBlowSeconds;
    const bool isPlayerNamed = IsPlayerActor(attacker) && attacker != victim;
    const int named = isPlayerNamed ? m_playerIdsByActor.at(attacker) : 0;
    const auto namedHit = isPlayerNamed ? hits.find(named) : hits.end();
    // The master's own hits on his bots never travel. A kill that he names his own stands alone where his client told of
    // his hit just before it; without that his word stands for himself, and the last player who hit the bot is paid too.
    if (IsBot(victim) && isPlayerNamed && attacker == master) {
        if (now - life.mastersHitAt <= kKillingBlowSeconds) return {named};
        std::set<int> killers{named};
        if (hasKillingBlow) killers.insert(last->first);
        return killers;
    }
    // A bot that the master says killed another, having hurt it just before, made that kill: a player who only claimed to hit
    // the victim is paid nothing for it.
    if (IsBot(victim) && IsBot(attacker)) {
        const auto botHit = life.botHitsBy.find(attacker);
        if (botHit != life.botHitsBy.end() && now - botHit->second <= kKillingBlowSeconds) return {};
    }
    // The client that ran the victim names the killer among the players whose own hits came just before the death. Where it
    // names none of them, the last of them killed it, and where none hit it then, the named player did if he hit it at all.
    if (namedHit != hits.end() && now - namedHit->second <= kKillingBlowSeconds) return {named};
    if (hasKillingBlow) return {last->first};
    if (namedHit != hits.end()) return {named};
    return {};
}

RoomSight SeenRoom::SightOf(int playerId, double now) const {
    const bool hasOtherPlayer = std::ranges::any_of(m_playerIds, [=](int id) { return id != playerId; });
    RoomSight sight{.players = m_players,
                    .kills = m_kills,
                    .killsByPlayer = Of(m_killsBy, playerId),
                    .hasOpponent = hasOtherPlayer || (m_botSpawns > 0 && m_hasBotFought),
                    .ends = m_ends,
                    .seconds = Of(m_secondsBefore, playerId)};
    for (const auto& [peer, stay] : m_present) {
        if (stay.playerId != playerId) continue;
        sight.isPlayerThere = true;
        sight.seconds += now - stay.since;
    }
    return sight;
}

}  // namespace Backend

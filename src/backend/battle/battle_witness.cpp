#include "backend/battle/battle_witness.h"

#include <algorithm>
#include <chrono>

#include "engine/core/bytes.h"
#include "engine/core/text.h"

namespace Backend {
namespace {

constexpr std::size_t kRoomsRemembered = 4096;

/// How the game carries its events through a room: event code 1, holding a value of custom type 68 whose bytes begin with
/// the event's number, followed by its payload.
constexpr std::uint8_t kGameEventCode = 1;
constexpr std::uint8_t kCustomValueTag = 255;
constexpr std::uint8_t kGameEventType = 68;
/// A unit's spawn order, which the master raises for the room's life when the unit is a bot.
constexpr std::uint8_t kSpawnCode = 50;

/// The game's events that the witness reads.
constexpr std::int32_t kPlayerOutOfTime = 102;  ///< A player's battle is over, by his own client; the payload is his id.
constexpr std::int32_t kUnitKilled = 1509;      ///< The payload is a list that holds the hit that killed.

/// A unit's hit, as a list of values: the list's tag and length, then the hit as custom type 83 with its big-endian fields.
constexpr std::uint8_t kListTag = 10;
constexpr std::uint8_t kHitType = 83;
/// Bots are numbered from here up, above every actor number; the master runs them. A player's unit has his actor number.
constexpr int kFirstBotId = 900;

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

/// Who killed whom, by the units' numbers.
struct Kill {
    int victim = 0;
    int attacker = 0;
};

Kill KillOf(Engine::ByteReader payload) {
    if (payload.Read<std::uint8_t>() != kListTag || payload.Read<std::uint16_t>() == 0)
        throw Engine::MalformedBytes("A kill holds no list");
    if (payload.Read<std::uint8_t>() != kCustomValueTag || payload.Read<std::uint8_t>() != kHitType)
        throw Engine::MalformedBytes("A kill holds no hit");
    Engine::ByteReader hit(payload.ReadBytes(payload.Read<std::uint32_t>()), Engine::ByteOrder::big);
    const auto victim = hit.Read<std::int32_t>();
    return {victim, hit.Read<std::int32_t>()};
}

/// Only the client that runs a unit may say that it was killed: its player's, or the master's for a bot.
bool IsRightfulKill(const Engine::RoomNews& news, int victim) {
    return news.actor != Engine::kNoActor && news.actor == (victim >= kFirstBotId ? news.master : victim);
}

/// A player's nickname in a room ends in "#" and the id.
std::optional<int> PlayerIdOf(const std::string& nickname) {
    const auto mark = nickname.rfind('#');
    return mark == std::string::npos ? std::nullopt : Engine::ParseInt(std::string_view(nickname).substr(mark + 1));
}

/// A player's figure, which is none until he has one.
template <class T>
T Of(const std::map<int, T>& byPlayer, int playerId) {
    const auto found = byPlayer.find(playerId);
    return found == byPlayer.end() ? T{} : found->second;
}

}  // namespace

BattleWitness::BattleWitness(std::function<double()> clock) : m_clock(std::move(clock)) {}

double BattleWitness::SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void BattleWitness::Hear(const Engine::RoomNews& news) {
    const std::scoped_lock lock(m_mutex);
    auto [place, isNew] = m_rooms.try_emplace(news.room);
    if (isNew) {
        m_order.push_back(news.room);
        if (m_order.size() > kRoomsRemembered) {
            m_rooms.erase(m_order.front());
            m_order.pop_front();
        }
    }
    Room& room = place->second;
    switch (news.kind) {
    case Engine::RoomNews::Kind::Entered: {
        // The ticket that let the player in names him; a nickname is only what his client says.
        const auto ticketHolder = news.player.empty() ? std::nullopt : Engine::ParseInt(news.player);
        const int playerId = news.player.empty() ? PlayerIdOf(news.nickname).value_or(0) : ticketHolder.value_or(0);
        room.present[news.peer] = {playerId, m_clock()};
        room.playerIds.insert(playerId);
        room.playerIdsByActor[news.actor] = playerId;
        ++room.players;
        break;
    }
    case Engine::RoomNews::Kind::Left:
        if (const auto stay = room.present.find(news.peer); stay != room.present.end()) {
            room.secondsBefore[stay->second.playerId] += m_clock() - stay->second.since;
            room.present.erase(stay);
        }
        break;
    case Engine::RoomNews::Kind::Relayed: HearEvent(room, news); break;
    }
}

void BattleWitness::HearEvent(Room& room, const Engine::RoomNews& news) {
    const bool isMaster = news.actor != Engine::kNoActor && news.actor == news.master;
    if (news.code == kSpawnCode && isMaster && news.caching == Engine::Caching::WhileRoomLives) room.hasBots = true;
    auto event = GameEventOf(news);
    if (!event) return;
    try {
        if (event->id == kUnitKilled) {
            const Kill kill = KillOf(event->payload);
            if (!IsRightfulKill(news, kill.victim)) return;
            ++room.kills;
            if (const auto killer = room.playerIdsByActor.find(kill.attacker); killer != room.playerIdsByActor.end())
                ++room.killsBy[killer->second];
        } else if (event->id == kPlayerOutOfTime && isMaster && event->payload.Read<std::int32_t>() == news.actor) {
            ++room.ends;
        }
    } catch (const Engine::MalformedBytes&) {
        return;
    }
}

std::optional<BattleWitness::Sight> BattleWitness::Look(const std::string& name, int playerId) const {
    const std::scoped_lock lock(m_mutex);
    const auto found = m_rooms.find(name);
    if (found == m_rooms.end()) return std::nullopt;
    const Room& room = found->second;
    Sight sight{.players = room.players,
                .kills = room.kills,
                .killsByPlayer = Of(room.killsBy, playerId),
                .hasOpponent = room.hasBots || std::ranges::any_of(room.playerIds, [=](int id) { return id != playerId; }),
                .ends = room.ends,
                .seconds = Of(room.secondsBefore, playerId)};
    const double now = m_clock();
    for (const auto& [peer, stay] : room.present) {
        if (stay.playerId != playerId) continue;
        sight.isPlayerThere = true;
        sight.seconds += now - stay.since;
    }
    return sight;
}

}  // namespace Backend

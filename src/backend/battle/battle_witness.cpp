#include "backend/battle/battle_witness.h"

#include "engine/core/bytes.h"

namespace Backend {
namespace {

constexpr std::size_t kRoomsRemembered = 4096;

/// How the game carries its events through a room: event code 1, holding a value of custom type 68 whose bytes begin with
/// the event's number.
constexpr std::uint8_t kGameEventCode = 1;
constexpr std::uint8_t kCustomValueTag = 255;
constexpr std::uint8_t kGameEventType = 68;
constexpr std::int32_t kUnitKilled = 1509;

std::optional<std::int32_t> GameEventOf(const Engine::RoomNews& news) {
    if (news.code != kGameEventCode) return std::nullopt;
    try {
        Engine::ByteReader reader(news.content);
        if (reader.Read<std::uint8_t>() != kCustomValueTag || reader.Read<std::uint8_t>() != kGameEventType) return std::nullopt;
        reader.Read<std::uint32_t>();
        return reader.Read<std::int32_t>();
    } catch (const Engine::MalformedBytes&) {
        return std::nullopt;
    }
}

/// A player's nickname in a room ends in "#" and the id.
bool IsPlayer(const std::string& nickname, int playerId) {
    const std::string end = "#" + std::to_string(playerId);
    return nickname.ends_with(end);
}

}  // namespace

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
    case Engine::RoomNews::Kind::Entered:
        room.present[news.peer] = news.nickname;
        ++room.players;
        break;
    case Engine::RoomNews::Kind::Left: room.present.erase(news.peer); break;
    case Engine::RoomNews::Kind::Relayed:
        if (GameEventOf(news) == kUnitKilled) ++room.kills;
        break;
    }
}

std::optional<BattleWitness::Sight> BattleWitness::Look(const std::string& name, int playerId) const {
    const std::scoped_lock lock(m_mutex);
    const auto room = m_rooms.find(name);
    if (room == m_rooms.end()) return std::nullopt;
    Sight sight{.players = room->second.players, .kills = room->second.kills};
    for (const auto& [peer, nickname] : room->second.present) sight.isPlayerThere |= IsPlayer(nickname, playerId);
    return sight;
}

}  // namespace Backend

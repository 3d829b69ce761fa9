#include "backend/battle/battle_witness.h"

#include <algorithm>
#include <chrono>

#include "engine/core/text.h"

namespace Backend {
namespace {

/// A player's battles are settled soon after they end, and he is in one room at a time.
constexpr std::size_t kRoomsKeptForAPlayer = 16;

/// A player's nickname in a room ends in "#" and the id.
std::optional<int> PlayerIdOf(const std::string& nickname) {
    const auto mark = nickname.rfind('#');
    return mark == std::string::npos ? std::nullopt : Engine::ParseInt(std::string_view(nickname).substr(mark + 1));
}

}  // namespace

BattleWitness::BattleWitness(std::function<double()> clock) : m_clock(std::move(clock)) {}

double BattleWitness::SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void BattleWitness::Hear(const Engine::RoomNews& news) {
    const std::scoped_lock lock(m_mutex);
    if (news.kind == Engine::RoomNews::Kind::Entered) {
        // The ticket that let the player in names him; a nickname is only what his client says.
        const auto ticketHolder = news.player.empty() ? std::nullopt : Engine::ParseInt(news.player);
        const int playerId = news.player.empty() ? PlayerIdOf(news.nickname).value_or(0) : ticketHolder.value_or(0);
        m_rooms[news.room].room.Enter(news.peer, playerId, news.actor, m_clock());
        Keep(playerId, news.room);
        return;
    }
    // A room that has been forgotten is not heard anew: what it saw before is gone.
    const auto found = m_rooms.find(news.room);
    if (found == m_rooms.end()) return;
    SeenRoom& room = found->second.room;
    if (news.kind == Engine::RoomNews::Kind::Relayed) return room.Relay(news, m_clock());
    room.Leave(news.peer, m_clock());
    if (room.IsEmpty() && found->second.keepers == 0) m_rooms.erase(found);
}

void BattleWitness::Keep(int playerId, const std::string& room) {
    std::deque<std::string>& last = m_lastRooms[playerId];
    if (const auto again = std::ranges::find(last, room); again != last.end()) {
        last.erase(again);
        last.push_back(room);
        return;
    }
    last.push_back(room);
    ++m_rooms[room].keepers;
    if (last.size() <= kRoomsKeptForAPlayer) return;
    const std::string oldest = std::move(last.front());
    last.pop_front();
    Release(oldest);
}

void BattleWitness::Release(const std::string& name) {
    const auto found = m_rooms.find(name);
    if (found == m_rooms.end()) return;
    --found->second.keepers;
    if (found->second.keepers <= 0 && found->second.room.IsEmpty()) m_rooms.erase(found);
}

std::optional<BattleWitness::Sight> BattleWitness::Look(const std::string& name, int playerId) const {
    const std::scoped_lock lock(m_mutex);
    const auto found = m_rooms.find(name);
    if (found == m_rooms.end()) return std::nullopt;
    return found->second.room.SightOf(playerId, m_clock());
}

}  // namespace Backend

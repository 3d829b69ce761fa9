#include "backend/server/summed_standings.h"

namespace Backend {
namespace {

/// Seconds for which what the board shows of the players and clans may lag behind.
constexpr std::int64_t kLongestLag = 5;

}  // namespace

void SummedStandings::Age(std::int64_t now) {
    if (now >= m_gatheredAt && now - m_gatheredAt < kLongestLag) return;
    m_gatheredAt = now;
    m_records.clear();
    m_authors.clear();
    m_tournament.reset();
}

const Engine::Json* SummedStandings::Record(int playerId) const {
    const auto found = m_records.find(playerId);
    return found == m_records.end() ? nullptr : &found->second;
}

const Engine::Json* SummedStandings::Author(int playerId) const {
    const auto found = m_authors.find(playerId);
    return found == m_authors.end() ? nullptr : &found->second;
}

}  // namespace Backend

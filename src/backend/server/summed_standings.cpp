#include "backend/server/summed_standings.h"

namespace Backend {
namespace {

/// Seconds for which what the board shows of the players and clans may lag behind.
constexpr std::int64_t kLongestLag = 5;
/// Seconds for which the board may lag behind a battle that has settled.
constexpr std::int64_t kLagAfterBattle = 1;

}  // namespace

const SummedStandings::Board* SummedStandings::Fresh(std::int64_t now, std::int64_t weekEnd) const {
    if (m_summedAt == 0 || m_board.weekEnd != weekEnd || now < m_summedAt) return nullptr;
    const std::int64_t age = now - m_summedAt;
    return age >= kLongestLag || (m_isOutdated && age >= kLagAfterBattle) ? nullptr : &m_board;
}

void SummedStandings::Keep(Board board, std::int64_t now) {
    m_board = std::move(board);
    m_summedAt = now;
    m_isOutdated = false;
}

}  // namespace Backend

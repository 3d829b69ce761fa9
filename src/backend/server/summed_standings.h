#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "engine/core/json.h"

namespace Backend {

/// What the standings and the chat show that takes long to gather, as it was gathered lately: the public records of the
/// players on the board, what a chat line shows of its author, and the clans' tournament. It is gathered again every few
/// seconds, and the tournament after each battle.
class SummedStandings {
public:
    /// Forgets what was gathered too long before `now`, in Unix seconds.
    void Age(std::int64_t now);
    /// A player's record as it was gathered; null when it must be read again.
    const Engine::Json* Record(int playerId) const;
    void KeepRecord(int playerId, Engine::Json record) { m_records[playerId] = std::move(record); }
    /// What a chat line shows of a player, as it was gathered; null when it must be read again.
    const Engine::Json* Author(int playerId) const;
    void KeepAuthor(int playerId, Engine::Json author) { m_authors[playerId] = std::move(author); }
    /// Null when it must be gathered again.
    const Engine::Json* Tournament() const { return m_tournament ? &*m_tournament : nullptr; }
    void KeepTournament(Engine::Json tournament) { m_tournament = std::move(tournament); }
    /// A battle has settled and changed the clans' scores.
    void Outdate() { m_tournament.reset(); }

private:
    std::int64_t m_gatheredAt = 0;  ///< Unix seconds.
    std::map<int, Engine::Json> m_records;
    std::map<int, Engine::Json> m_authors;
    std::optional<Engine::Json> m_tournament;
};

}  // namespace Backend

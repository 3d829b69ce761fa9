#pragma once

#include <cstdint>
#include <map>

#include "engine/core/json.h"

namespace Backend {

/// The weekly board and the clans' tournament as they were last summed up from the week's battles, so that asking for them
/// costs a lookup. They are summed again a few seconds after a battle settles, and every few seconds for the names and clans
/// that they show.
class SummedStandings {
public:
    /// What the request for the standings shows to every player alike.
    struct Board {
        std::int64_t weekEnd = 0;                                   ///< Unix seconds.
        Engine::Json top = Engine::Json::Array();                   ///< The entries of the first places.
        std::map<int, std::pair<int, std::int64_t>> placeAndScore;  ///< Of each player on the board, by id.
        Engine::Json tournament;
    };

    /// Null when they must be summed again.
    const Board* Fresh(std::int64_t now, std::int64_t weekEnd) const;
    void Keep(Board board, std::int64_t now);
    /// A battle has settled and changed the scores.
    void Outdate() { m_isOutdated = true; }

private:
    Board m_board;
    std::int64_t m_summedAt = 0;  ///< Unix seconds; 0 for never.
    bool m_isOutdated = true;
};

}  // namespace Backend

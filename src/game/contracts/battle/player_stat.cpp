/*
 * Writes a player's record as text for reading: a heading, then one line per statistic.
 */
#include "game/contracts/battle/player_stat.h"

namespace Orv {

std::string PlayerStat::ToString() const {
    std::string text = fmt::format("[{}] {}:", playerID, nick);
    for (const auto& [parameter, value] : stats) text += fmt::format("\n{}: {}", parameter, value);
    return text;
}

}  // namespace Orv

#pragma once

#include "game/contracts/battle/statistic_parameter.h"
#include "game/foundation/prelude.h"

namespace Orv {

/// Whole-number statistics, in the order in which they were first counted.
using StatisticValues = OrderedMap<StatisticParameter, int>;

/// One player's record of a battle.
struct PlayerStat {
    int playerID = -1;
    int team = -1;
    int level = 0;
    std::string nick;
    int innerID = 0;
    std::string clanName;
    int unitID = -1;
    StatisticValues stats{{StatisticParameter::Kills, 0},
                          {StatisticParameter::Deaths, 0},
                          {StatisticParameter::Damage, 0},
                          {StatisticParameter::Experience, 0}};

    void ChangeStatParameter(StatisticParameter parameter, int delta) { stats[parameter] += delta; }
    std::string ToString() const;
};

/// The records of a battle by player id. Messages carry a copy in a `Box`.
using PlayerStats = OrderedMap<int, PlayerStat>;

}  // namespace Orv

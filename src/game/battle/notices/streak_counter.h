#pragma once

#include <set>
#include <vector>

#include "game/contracts/battle/killstreak.h"

namespace Orv {

struct ShellHitInfo;

/// Follows the kills of one life, and names the notable ones.
class StreakCounter {
public:
    /// `time` is in seconds.
    std::vector<KillstreaksNames> Count(const ShellHitInfo& kill, double time, bool isRevenge);

private:
    using Earned = std::vector<KillstreaksNames>;

    void CheckTimeKills(double sincePreviousKill, Earned& earned);

    std::set<KillstreaksNames> m_doneKillstreaks;  ///< Those that a life earns only once.
    double m_previousKillTime = 0;                 ///< Seconds of game time.
    int m_killsCountInStreak = 0;
    int m_killsCountPerLife = 0;
    int m_headshotsInRow = 0;
};

}  // namespace Orv

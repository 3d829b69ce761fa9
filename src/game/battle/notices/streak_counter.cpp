/*
 * Decides which streaks a kill earns from fixed tables and a few running counts. Count updates the
 * counts, looks each of them up by exact match, and returns the names in the order in which they
 * were earned. Nothing here resets the counter as a whole: a new life needs a new StreakCounter.
 */
#include "game/battle/notices/streak_counter.h"

#include "engine/core/ordered_map.h"
#include "game/combat/hits/shell_hit_info.h"

namespace Orv {
namespace {

/// One step of a series of quick kills.
struct SeriesStep {
    KillstreaksNames name;
    double withinSeconds;
};

/// The streaks that a kill can earn, by what earns each.
struct StreakTables {
    OrderedMap<int, SeriesStep> bySeries;             ///< By kills in a quick series.
    OrderedMap<int, KillstreaksNames> byKills;        ///< By kills in one life.
    OrderedMap<int, KillstreaksNames> byHeadshots;    ///< By headshots in a row.
    OrderedMap<int, KillstreaksNames> byBuff;         ///< By the shell's universal id.
    OrderedMap<ShellType, KillstreaksNames> byShell;  ///< By the kind of shell.
};

const StreakTables& Tables() {
    using enum KillstreaksNames;
    static const StreakTables tables{
        .bySeries = {{2, {DoubleKill, 5}}, {3, {TripleKill, 8}}, {4, {UltraKill, 8}}, {5, {Riot, 8}}},
        .byKills = {{1, FirstBlood}, {10, Ferocious}, {15, Merciless}, {20, Rampage}, {25, Superior}},
        .byHeadshots = {{1, Sniper}, {2, Cutthroat}, {3, Hunter}, {4, Predator}, {5, Skullmouth}},
        .byBuff = {{214, EMP}, {3, Molotova}},
        .byShell = {
            {ShellType::Knife, FromTheBack},
            {ShellType::ThrownKnife, ThroughFabric},
            {ShellType::Mine, Bombardier},
            {ShellType::Grenade, Bomber},
            {ShellType::StickyGrenade, Sticky},
            {ShellType::Turret, Turret},
            {ShellType::DroneKiller, DroneKiller},
            {ShellType::SuicideDrone, SuicideDrone},
        }};
    return tables;
}

}  // namespace

std::vector<KillstreaksNames> StreakCounter::Count(const ShellHitInfo& kill, double time, bool isRevenge) {
    Earned earned;
    const auto earn = [&](const KillstreaksNames* name) {
        if (name) earned.push_back(*name);
    };
    const auto earnOnce = [&](const KillstreaksNames* name) {
        // The insertion succeeds only the first time, so a second grenade kill in the same life
        // earns no Bomber.
        if (name && m_doneKillstreaks.insert(*name).second) earn(name);
    };
    // Any other kill sets the row to 0, which has no entry in the table and so earns nothing.
    m_headshotsInRow = kill.hitDamageZone == CritZoneType::Head ? m_headshotsInRow + 1 : 0;

    // The exchange stores this kill's time and yields the previous one. On the first kill that is
    // 0, which does no harm, as a series of one has no step.
    CheckTimeKills(time - std::exchange(m_previousKillTime, time), earned);
    earn(Tables().byKills.Find(++m_killsCountPerLife));
    earn(Tables().byHeadshots.Find(m_headshotsInRow));
    earnOnce(Tables().byBuff.Find(kill.universalID));
    if (isRevenge) earned.push_back(KillstreaksNames::Revenge);
    earnOnce(Tables().byShell.Find(kill.shellType));
    return earned;
}

// The limit runs from the previous kill, not from the start of the series. Kills at 100, 104 and
// 111 seconds earn DoubleKill (4 < 5) and TripleKill (7 < 8). A kill that comes too late, or a
// sixth in the series, earns nothing here but counts as the first of a new series.
void StreakCounter::CheckTimeKills(double sincePreviousKill, Earned& earned) {
    const SeriesStep* step = Tables().bySeries.Find(++m_killsCountInStreak);
    if (!step || sincePreviousKill >= step->withinSeconds) {
        m_killsCountInStreak = 1;
        return;
    }
    earned.push_back(step->name);
}

}  // namespace Orv

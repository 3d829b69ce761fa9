#include "game/battle/notices/streak_counter.h"

#include "engine/core/ordered_map.h"
#include "game/combat/hits/shell_hit_info.h"

namespace Orv {
namespace {

using enum KillstreaksNames;

/// One step of a series of quick kills.
struct SeriesStep {
    KillstreaksNames name;
    double withinSeconds;
};

const OrderedMap<int, SeriesStep> kBySeries{{2, {DoubleKill, 5}}, {3, {TripleKill, 8}}, {4, {UltraKill, 8}}, {5, {Riot, 8}}};
const OrderedMap<int, KillstreaksNames> kByKills{
    {1, FirstBlood}, {10, Ferocious}, {15, Merciless}, {20, Rampage}, {25, Superior}};
const OrderedMap<int, KillstreaksNames> kByHeadshots{{1, Sniper}, {2, Cutthroat}, {3, Hunter}, {4, Predator}, {5, Skullmouth}};
const OrderedMap<int, KillstreaksNames> kByBuff{{214, EMP}, {3, Molotova}};
const OrderedMap<ShellType, KillstreaksNames> kByShell{
    {ShellType::Knife, FromTheBack},       {ShellType::ThrownKnife, ThroughFabric}, {ShellType::Mine, Bombardier},
    {ShellType::Grenade, Bomber},          {ShellType::StickyGrenade, Sticky},      {ShellType::Turret, Turret},
    {ShellType::DroneKiller, DroneKiller}, {ShellType::SuicideDrone, SuicideDrone},
};

}  // namespace

std::vector<KillstreaksNames> StreakCounter::Count(const ShellHitInfo& kill, double time, bool isRevenge) {
    Earned earned;
    const auto earn = [&](const KillstreaksNames* name) {
        if (name) earned.push_back(*name);
    };
    const auto earnOnce = [&](const KillstreaksNames* name) {
        if (name && m_doneKillstreaks.insert(*name).second) earn(name);
    };
    m_headshotsInRow = kill.hitDamageZone == CritZoneType::Head ? m_headshotsInRow + 1 : 0;

    CheckTimeKills(time - std::exchange(m_previousKillTime, time), earned);
    earn(kByKills.Find(++m_killsCountPerLife));
    earn(kByHeadshots.Find(m_headshotsInRow));
    earnOnce(kByBuff.Find(kill.universalID));
    if (isRevenge) earned.push_back(Revenge);
    earnOnce(kByShell.Find(kill.shellType));
    return earned;
}

void StreakCounter::CheckTimeKills(double sincePreviousKill, Earned& earned) {
    const SeriesStep* step = kBySeries.Find(++m_killsCountInStreak);
    if (!step || sincePreviousKill >= step->withinSeconds) {
        m_killsCountInStreak = 1;
        return;
    }
    earned.push_back(step->name);
}

}  // namespace Orv

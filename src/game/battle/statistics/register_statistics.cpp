/*
 * Enters the battle statistics components in the given registry; a class missing from this list is
 * not registered by this call.
 */
#include "game/battle/statistics/register_statistics.h"

#include "engine/assets/class_registry.h"
#include "game/battle/statistics/awards.h"
#include "game/battle/statistics/battle_event_queue.h"
#include "game/battle/statistics/battle_statistics_manager.h"
#include "game/battle/statistics/statistics.h"

namespace Orv {

void RegisterStatistics(ClassRegistry& classes) {
    classes.Add<Awards>();
    classes.Add<BattleEventQueue>();
    classes.Add<BattleStatisticsManager>();
    classes.Add<Statistics>();
}

}  // namespace Orv

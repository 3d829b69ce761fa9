#pragma once

#include "backend/battle/battle_deeds.h"
#include "backend/server/call.h"

namespace Backend {

/// Adds a battle to the progress of the caller's daily tasks. A task for one battle keeps its best battle instead.
void AdvanceDailyTasks(Call& call, const BattleDeeds& deeds);

}  // namespace Backend

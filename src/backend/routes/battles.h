#pragma once

#include "backend/server/call.h"

namespace Backend {

void CreateBattleTables(Database& database);

/// Gives the player's battle its id, and the names for its bots.
void StartBattle(Call& call);
/// Keeps a batch of what the player did, to be counted at the end.
void RecordBattleEvents(Call& call);
/// Settles the battle: awards, ammunition, rating, unit counters and daily tasks. A repeat only gets the same answer.
void EndBattle(Call& call);

}  // namespace Backend

#pragma once

#include "backend/battle/settlement.h"

namespace Backend {

/// Keeps what each player's battles paid over the last day, for the budget below.
void CreatePayBudgetTables(Database& database);

/// Cuts a battle's pay so that the player's battles of any hour together pay him no more than a strong honest player earns in
/// an hour, as many whole battles as the room service begins in an hour, nor those of any day more than a long day of such
/// play; and keeps what it paid. `fullSeconds` is the time that a whole battle is paid for; a VIP and a unit of doubled
/// experience have their own strong player's pay.
void HoldToBudget(Call& call, Settlement& settlement, int fullSeconds, bool isVip, bool doublesExperience);

}  // namespace Backend

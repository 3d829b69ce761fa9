#pragma once

#include <string>

#include "backend/rules/catalogue.h"

/// The player's "DailyTasks", dealt from daily_tasks.json.
namespace Backend {

/// Puts a task into the slot, of another action than any that the player has now.
void DealTask(Call& call, const std::string& slot);
/// Restores the free replacements and deals to the slots that are empty or paid out.
void RenewTasks(Call& call);

}  // namespace Backend

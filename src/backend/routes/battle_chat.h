#pragma once

#include "backend/server/call.h"

namespace Backend {

void CreateBattleChatTables(Database& database);

/// Stores a line of a team's chat. The answer's last line is that one; the room carries it to the team.
void SendBattleChatMessage(Call& call);

}  // namespace Backend

#pragma once

#include "backend/server/call.h"

namespace Backend {

void CreateFeedbackTables(Database& database);

/// The page that the game's help button opens: a form in which the signed-in player writes to whoever runs the server.
void ShowFeedbackPage(Call& call);
/// Keeps the message of that form in the table `feedback`, bounded in length, in number a day and in number kept a player.
void KeepFeedback(Call& call);

}  // namespace Backend

#pragma once

#include "backend/server/call.h"

/// E-mail accounts. This server sends no mail: its letters are files in the folder "outbox" beside the database.
namespace Backend {

void CreateAccountTables(Database& database);

/// Gives the device's player an address and a password, and writes a letter with the link that confirms the address.
void RegisterAccount(Call& call);
void ConfirmAddress(Call& call);

/// Hands the device over to the account's player.
void LogIn(Call& call);

/// Writes a letter with a spare password, which replaces the old one if it is used within the hour.
void RecoverPassword(Call& call);

}  // namespace Backend

#pragma once

#include <cstdint>
#include <string>

#include "backend/server/player.h"
#include "engine/storage/database.h"

namespace Backend {

// By account, all the money that its soldiers were given and all that they gave to clans, kept outside the player's record:
// a soldier made again after a damaged record gives no clan what his account has given already.

void CreateMoneyTallyTables(Database& database);

/// Counts what a request gave the player, from his record as it was stored before and as it is now.
void TallyReceived(Database& database, const Player& before, const Player& now);
/// What of `currency` the player may still give away: what his account was given, less what it gave. An account that has
/// been given nothing since it was first counted may give what it holds.
std::int64_t Giveable(Database& database, const Player& player, const std::string& currency);
/// Counts a gift that the player makes.
void TallyGiven(Database& database, const Player& player, const std::string& currency, std::int64_t amount);

}  // namespace Backend

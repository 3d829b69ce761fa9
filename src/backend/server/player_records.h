#pragma once

#include <optional>
#include <string>

#include "backend/server/player.h"
#include "engine/storage/database.h"

namespace Backend {

// Each player's record is written twice, in two tables, so that damage to one of them at rest leaves a good copy. A record
// that cannot be read is kept aside as it was, named in the log, and the player plays on with the copy or as a new soldier.

void CreatePlayerRecordTables(Database& database);

/// How a player whose record could not be read came back; kept in his ledger until he is told of it.
inline constexpr char kRecoveryNote[] = "recovery";
inline constexpr char kRecoveredFromCopy[] = "copy";
inline constexpr char kRecoveredAsNew[] = "new";
/// The member of the options' answer that tells the player of it.
inline constexpr char kRecoveryAnswer[] = "profileRecovery";

/// The player of a stored record; none when its profile or its ledger is no JSON object.
std::optional<Player> ReadPlayerRecord(int id, const std::string& profile, const std::string& ledger);
/// Writes the player's record and its copy.
void StorePlayerRecord(Database& database, const Player& player);
/// Keeps the unreadable record aside, and stores and gives the player's last good copy, or else `newPlayer`, with a
/// recovery note in his ledger.
Player RecoverPlayerRecord(Database& database, int id, const std::string& profile, const std::string& ledger, Player newPlayer,
                           std::int64_t now);

}  // namespace Backend

#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "backend/server/player.h"
#include "engine/storage/database.h"

namespace Backend {

// Each player's record is written twice, in two tables, so that damage to one of them at rest leaves a good copy. A record
// that cannot be read is kept aside as it was, named in the log, and the player plays on with the copy or as a new soldier.
// A record that would not read back is never stored.

void CreatePlayerRecordTables(Database& database);

/// What the requests of other players read of a player: a friends' list, a clan's members, the board, the chat. It is kept
/// beside his record and written with it, so that they need not read the rest, however much he keeps.
struct PlayerSummary {
    int id = 0;
    Json nickName;
    Json experience;
    std::int64_t lastActive = 0;  ///< Unix seconds.
    bool isModerator = false;
};

/// When the player last played, in Unix seconds, as far as his record tells.
std::int64_t LastActive(const Player& player);
PlayerSummary SummaryOf(const Player& player);
/// Notes in the summary alone that the player played at `now`, in Unix seconds, so that a poll need not store his whole
/// record. False when he has no summary yet.
bool NoteActive(Database& database, int id, std::int64_t now);
/// A summary read by a query of one's own: the cells from `first` on are those of `player_summaries` from `nick_name` on.
PlayerSummary SummaryOfRow(int id, const SqlRow& row, std::size_t first);
/// The summary that was stored with the player's record; none for an id that has none.
std::optional<PlayerSummary> ReadPlayerSummary(Database& database, int id);

/// How a player whose record could not be read came back; kept in his ledger until he is told of it.
inline constexpr char kRecoveryNote[] = "recovery";
inline constexpr char kRecoveredFromCopy[] = "copy";
inline constexpr char kRecoveredAsNew[] = "new";
/// When a soldier was made again, in Unix seconds; kept in his ledger until his first day has begun, whose rewards his
/// account may have had already.
inline constexpr char kRemadeAt[] = "remadeAt";
/// The member of the options' answer that tells the player of it.
inline constexpr char kRecoveryAnswer[] = "profileRecovery";

/// Whether the record would read back, also inside the answers that carry the whole profile.
bool ReadsBack(const Player& player);
/// The player of a stored record; none when its profile or its ledger is no JSON object, or would not read back.
std::optional<Player> ReadPlayerRecord(int id, const std::string& profile, const std::string& ledger);
/// Writes the player's record, its copy and its summary.
void StorePlayerRecord(Database& database, const Player& player);
/// Keeps the unreadable record aside, and stores and gives the player's last good copy, or else `newPlayer`, with a
/// recovery note in his ledger. Of the records kept aside, only each player's last few are kept, and none for longer than
/// somebody would take to mend one.
Player RecoverPlayerRecord(Database& database, int id, const std::string& profile, const std::string& ledger, Player newPlayer,
                           std::int64_t now);

}  // namespace Backend

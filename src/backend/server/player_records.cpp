#include "backend/server/player_records.h"

#include "engine/core/log.h"

namespace Backend {
namespace {

/// The answer to a save nests the profile two levels deeper: {"profile": {"data": ...}}.
constexpr std::size_t kDeepestRecord = Json::kDeepest - 2;
/// Records kept aside of each player, the latest, and for how long at the most.
constexpr int kAsideKeptPerPlayer = 3;
constexpr std::int64_t kAsideKeptSeconds = 30 * 86'400;

/// Forgets what was kept aside too long ago, and all but the player's latest few.
void PruneAside(Database& database, int id, std::int64_t now) {
    database.Run("DELETE FROM damaged_players WHERE found_at < ?", {now - kAsideKeptSeconds});
    database.Run("DELETE FROM damaged_players WHERE player_id = ?1 AND id NOT IN "
                 "(SELECT id FROM damaged_players WHERE player_id = ?1 ORDER BY id DESC LIMIT ?2)",
                 {id, kAsideKeptPerPlayer});
}

}  // namespace

void CreatePlayerRecordTables(Database& database) {
    database.RunScript(R"(
        CREATE TABLE IF NOT EXISTS player_copies (
            player_id INTEGER PRIMARY KEY REFERENCES players, profile TEXT NOT NULL, ledger TEXT NOT NULL);
        CREATE TABLE IF NOT EXISTS damaged_players (
            id INTEGER PRIMARY KEY AUTOINCREMENT, player_id INTEGER NOT NULL, found_at INTEGER NOT NULL, profile, ledger);
    )");
}

bool ReadsBack(const Player& player) {
    return player.profile.Depth() <= kDeepestRecord && player.ledger.Depth() <= kDeepestRecord;
}

std::optional<Player> ReadPlayerRecord(int id, const std::string& profile, const std::string& ledger) {
    auto profileJson = Json::Parse(profile);
    auto ledgerJson = Json::Parse(ledger);
    if (!profileJson || !ledgerJson || !profileJson->IsObject() || !ledgerJson->IsObject()) return std::nullopt;
    Player player{id, std::move(*profileJson), std::move(*ledgerJson)};
    // One stored before such records were refused could never be stored again.
    if (!ReadsBack(player)) return std::nullopt;
    return player;
}

void StorePlayerRecord(Database& database, const Player& player) {
    const std::string profile = player.profile.Dump();
    const std::string ledger = player.ledger.Dump();
    database.Run("UPDATE players SET profile = ?, ledger = ? WHERE id = ?", {profile, ledger, player.id});
    database.Run("REPLACE INTO player_copies VALUES (?, ?, ?)", {player.id, profile, ledger});
}

Player RecoverPlayerRecord(Database& database, int id, const std::string& profile, const std::string& ledger, Player newPlayer,
                           std::int64_t now) {
    database.Run("INSERT INTO damaged_players (player_id, found_at, profile, ledger) VALUES (?, ?, ?, ?)",
                 {id, now, profile, ledger});
    const std::int64_t asideId = database.LastInsertedId();
    PruneAside(database, id, now);
    const auto copy = database.FirstRow("SELECT profile, ledger FROM player_copies WHERE player_id = ?", {id});
    std::optional<Player> recovered = copy ? ReadPlayerRecord(id, copy->Text(0), copy->Text(1)) : std::nullopt;
    const bool isFromCopy = recovered.has_value();
    if (!isFromCopy) recovered = std::move(newPlayer);
    recovered->ledger[kRecoveryNote] = isFromCopy ? kRecoveredFromCopy : kRecoveredAsNew;
    StorePlayerRecord(database, *recovered);
    Log::Warning("The record of player {} cannot be read; it is kept as it was in damaged_players as number {}, and the "
                 "player plays on {}",
                 id, asideId, isFromCopy ? "with his last good copy" : "as a new soldier, for there is no good copy");
    return *recovered;
}

}  // namespace Backend

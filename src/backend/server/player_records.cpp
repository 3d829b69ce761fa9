#include "backend/server/player_records.h"

#include "engine/core/log.h"

namespace Backend {

void CreatePlayerRecordTables(Database& database) {
    database.RunScript(R"(
        CREATE TABLE IF NOT EXISTS player_copies (
            player_id INTEGER PRIMARY KEY REFERENCES players, profile TEXT NOT NULL, ledger TEXT NOT NULL);
        CREATE TABLE IF NOT EXISTS damaged_players (
            id INTEGER PRIMARY KEY AUTOINCREMENT, player_id INTEGER NOT NULL, found_at INTEGER NOT NULL, profile, ledger);
    )");
}

std::optional<Player> ReadPlayerRecord(int id, const std::string& profile, const std::string& ledger) {
    auto profileJson = Json::Parse(profile);
    auto ledgerJson = Json::Parse(ledger);
    if (!profileJson || !ledgerJson || !profileJson->IsObject() || !ledgerJson->IsObject()) return std::nullopt;
    return Player{id, std::move(*profileJson), std::move(*ledgerJson)};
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

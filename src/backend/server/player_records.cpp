/*
 * Moves players between their JSON form and their rows. `StorePlayerRecord` dumps both documents
 * once and writes record, copy and summary in a row; `ReadPlayerRecord` parses and checks texts
 * that the caller has fetched; `RecoverPlayerRecord` joins the two when that check fails, trying
 * the copy before the new player. No transaction is opened here, so the writes of one store hold
 * together only inside the caller's. The tables must have been created first.
 */
#include "backend/server/player_records.h"

#include <algorithm>

#include "engine/core/log.h"

namespace Backend {
namespace {

/// The answer to a save nests the profile two levels deeper: {"profile": {"data": ...}}.
constexpr std::size_t kDeepestRecord = Json::kDeepest - 2;
/// Records kept aside of each player, the latest, and for how long at the most.
constexpr int kAsideKeptPerPlayer = 3;
// 30 days of 86,400 seconds make 2,592,000, in the same unit as `found_at`.
constexpr std::int64_t kAsideKeptSeconds = 30 * 86'400;

/// Forgets what was kept aside too long ago, and all but the player's latest few.
void PruneAside(Database& database, int id, std::int64_t now) {
    // The age limit takes in the rows of every player, not just those of `id`.
    database.Run("DELETE FROM damaged_players WHERE found_at < ?", {now - kAsideKeptSeconds});
    // AUTOINCREMENT never gives an id twice, so the highest ids are the latest. Of a player's rows
    // 4, 7, 9 and 12, only 4 goes.
    database.Run("DELETE FROM damaged_players WHERE player_id = ?1 AND id NOT IN "
                 "(SELECT id FROM damaged_players WHERE player_id = ?1 ORDER BY id DESC LIMIT ?2)",
                 {id, kAsideKeptPerPlayer});
}

// Integers are asked for first, so that 1500 is stored as a whole number and not as a real one.
// What is neither number nor string becomes an empty cell.
SqlValue CellOf(const Json& value) {
    if (value.IsInt()) return value.AsInt64();
    if (value.IsNumber()) return value.AsDouble();
    if (value.IsString()) return value.AsString();
    return {};
}

Json JsonOf(const SqlValue& cell) {
    if (const auto* whole = std::get_if<std::int64_t>(&cell)) return *whole;
    if (const auto* real = std::get_if<double>(&cell)) return *real;
    if (const auto* text = std::get_if<std::string>(&cell)) return *text;
    return {};
}

// The INSERT names no columns, so its values must stand in the order of the table's. With 500
// stored and 400 in the record, `last_active` stays 500, while name, experience and moderator are
// always taken from the record.
void StoreSummary(Database& database, const Player& player) {
    const PlayerSummary summary = SummaryOf(player);
    // A poll notes the time in the summary alone, so the later of the two stays.
    database.Run(
        R"(
        INSERT INTO player_summaries VALUES (?, ?, ?, ?, ?) ON CONFLICT (player_id) DO UPDATE SET nick_name = excluded.nick_name,
            experience = excluded.experience, last_active = MAX(last_active, excluded.last_active),
            moderator = excluded.moderator)",
        {player.id, CellOf(summary.nickName), CellOf(summary.experience), summary.lastActive, std::int64_t{summary.isModerator}});
}

}  // namespace

void CreatePlayerRecordTables(Database& database) {
    // This must be asked before the script runs, for the script makes the table.
    const bool isNew = !database.FirstRow("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'player_summaries'");
    database.RunScript(R"(
        CREATE TABLE IF NOT EXISTS player_copies (
            player_id INTEGER PRIMARY KEY REFERENCES players, profile TEXT NOT NULL, ledger TEXT NOT NULL);
        CREATE TABLE IF NOT EXISTS damaged_players (
            id INTEGER PRIMARY KEY AUTOINCREMENT, player_id INTEGER NOT NULL, found_at INTEGER NOT NULL, profile, ledger);
        CREATE TABLE IF NOT EXISTS player_summaries (
            player_id INTEGER PRIMARY KEY REFERENCES players, nick_name, experience, last_active INTEGER NOT NULL,
            moderator INTEGER NOT NULL);
    )");
    // The records of an older server are summed up once, as `SummaryOf` sums them up. One that is damaged is summed up
    // again when it is mended.
    if (isNew) {
        // The WHERE keeps out texts on which `json_extract` would fail the whole statement.
        // COALESCE is needed because SQLite's MAX of several values is NULL as soon as one of them
        // is, and `last_active` takes no NULL.
        database.Run(R"(
            INSERT INTO player_summaries SELECT id, json_extract(profile, '$.NickName'), json_extract(profile, '$.Experience'),
                MAX(COALESCE(json_extract(ledger, '$.lastActive'), 0), COALESCE(json_extract(profile, '$.LastVisit'), 0)),
                COALESCE(json_extract(ledger, '$.privilege'), 0) > 0
            FROM players WHERE json_valid(profile) AND json_valid(ledger))");
    }
}

std::int64_t LastActive(const Player& player) {
    return std::max(player.ledger["lastActive"].AsInt64(), player.profile["LastVisit"].AsInt64());
}

PlayerSummary SummaryOf(const Player& player) {
    return {.id = player.id,
            .nickName = player.profile["NickName"],
            .experience = player.profile["Experience"],
            .lastActive = LastActive(player),
            .isModerator = player.ledger["privilege"].AsInt() > 0};
}

// The time never goes back. The result tells whether a row was found, not whether its time moved.
bool NoteActive(Database& database, int id, std::int64_t now) {
    return database.Run("UPDATE player_summaries SET last_active = MAX(last_active, ?) WHERE player_id = ?", {now, id}) > 0;
}

// With `first` = 2 the name is read from cell 2, the experience from 3, the time from 4 and the
// moderator flag from 5, which leaves cells 0 and 1 to the query's own columns.
PlayerSummary SummaryOfRow(int id, const SqlRow& row, std::size_t first) {
    return {.id = id,
            .nickName = JsonOf(row.cells.at(first)),
            .experience = JsonOf(row.cells.at(first + 1)),
            .lastActive = row.Int(first + 2),
            .isModerator = row.Int(first + 3) != 0};
}

std::optional<PlayerSummary> ReadPlayerSummary(Database& database, int id) {
    const auto row =
        database.FirstRow("SELECT nick_name, experience, last_active, moderator FROM player_summaries WHERE player_id = ?", {id});
    return row ? std::optional(SummaryOfRow(id, *row, 0)) : std::nullopt;
}

// `StorePlayerRecord` does not ask this itself, so it has to be asked before a changed record is
// stored.
bool ReadsBack(const Player& player) {
    return player.profile.Depth() <= kDeepestRecord && player.ledger.Depth() <= kDeepestRecord;
}

std::optional<Player> ReadPlayerRecord(int id, const std::string& profile, const std::string& ledger) {
    auto profileJson = Json::Parse(profile);
    auto ledgerJson = Json::Parse(ledger);
    // The two documents stand or fall together: a good profile beside a damaged ledger is given up
    // too.
    if (!profileJson || !ledgerJson || !profileJson->IsObject() || !ledgerJson->IsObject()) return std::nullopt;
    Player player{id, std::move(*profileJson), std::move(*ledgerJson)};
    // One stored before such records were refused could never be stored again.
    if (!ReadsBack(player)) return std::nullopt;
    return player;
}

void StorePlayerRecord(Database& database, const Player& player) {
    const std::string profile = player.profile.Dump();
    const std::string ledger = player.ledger.Dump();
    // An UPDATE makes no row, so the player must already be in `players`.
    database.Run("UPDATE players SET profile = ?, ledger = ? WHERE id = ?", {profile, ledger, player.id});
    // REPLACE makes the copy the first time and overwrites it afterwards. The copy is therefore as
    // new as the record, not an earlier state of it.
    database.Run("REPLACE INTO player_copies VALUES (?, ?, ?)", {player.id, profile, ledger});
    StoreSummary(database, player);
}

// `newPlayer` must carry the same `id`, since the store below goes by the id inside the player.
Player RecoverPlayerRecord(Database& database, int id, const std::string& profile, const std::string& ledger, Player newPlayer,
                           std::int64_t now) {
    // The damaged texts are put aside first, because the store below overwrites them in `players`.
    database.Run("INSERT INTO damaged_players (player_id, found_at, profile, ledger) VALUES (?, ?, ?, ?)",
                 {id, now, profile, ledger});
    // Read at once, before the store inserts rows into other tables.
    const std::int64_t asideId = database.LastInsertedId();
    // The row just added survives this: its time is `now` and its id is the player's highest.
    PruneAside(database, id, now);
    const auto copy = database.FirstRow("SELECT profile, ledger FROM player_copies WHERE player_id = ?", {id});
    std::optional<Player> recovered = copy ? ReadPlayerRecord(id, copy->Text(0), copy->Text(1)) : std::nullopt;
    const bool isFromCopy = recovered.has_value();
    if (!isFromCopy) recovered = std::move(newPlayer);
    // The note goes in before the store, so that it is in the record and its copy alike.
    recovered->ledger[kRecoveryNote] = isFromCopy ? kRecoveredFromCopy : kRecoveredAsNew;
    StorePlayerRecord(database, *recovered);
    Log::Warning("The record of player {} cannot be read; it is kept as it was in damaged_players as number {}, and the "
                 "player plays on {}",
                 id, asideId, isFromCopy ? "with his last good copy" : "as a new soldier, for there is no good copy");
    return *recovered;
}

}  // namespace Backend

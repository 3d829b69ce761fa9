#include "backend/routes/battles.h"

#include <algorithm>
#include <span>

#include <fmt/format.h>

#include "backend/battle/battle_witness.h"
#include "backend/battle/pay_budget.h"
#include "backend/battle/settlement.h"
#include "backend/rules/video_ads.h"

namespace Backend {
namespace {

constexpr std::size_t kBotNamesPerBattle = 24;
/// Several times what a whole battle of unbroken fire makes.
constexpr std::int64_t kMaxEventsPerBattle = 40'000;
/// Events of one batch: a battle's batch has a few dozen, and the end report after an outage all that were lost, which
/// for a battle of unbroken fire is a few thousand.
constexpr std::size_t kMostEventsPerBatch = 8'000;
/// Seconds past a battle's length in which its end report may still come.
constexpr std::int64_t kLateEndReport = 15 * 60;
/// Characters of one kept event: an honest one has a few numbers and a short list of buffs.
constexpr std::size_t kLongestEvent = 512;
/// Seconds from a room's opening to the start report of a player in it: the room waits for players, then the players choose
/// their units and spawn. More than it takes, so that a whole battle is paid in full.
constexpr int kStartReportLatency = 30;
/// Seconds with an opponent in the room that the shortest honest battle lasts at the least: the units spawn, cross the map to
/// each other and fight. A battle of less pays as one that was left at once.
constexpr int kShortestPaidBattle = 30;

/// A battle as one player reported it.
struct StoredBattle {
    int id = 0;
    std::string lastBatch;       ///< As it was sent, compared as text, so that no request reads it again as a document.
    Json result;                 ///< Null until the battle is settled.
    std::int64_t startedAt = 0;  ///< Unix seconds.
};

Json Parsed(const std::string& text) {
    return Json::Parse(text).value_or(Json());
}

StoredBattle FindBattle(Call& call) {
    const int id = call.form.Int("battleId");
    // A battle of an older database has no start, and counts as started now.
    const auto row = call.Db().FirstRow("SELECT last_batch, result, COALESCE(started_at, ?3) FROM battles LEFT JOIN "
                                        "battle_sights ON battle = id WHERE id = ?1 AND player = ?2",
                                        {id, call.Me().id, call.Now()});
    Require(row.has_value(), Error::BattleNotFound);
    return {.id = id, .lastBatch = row->Text(0), .result = Parsed(row->Text(1)), .startedAt = row->Int(2)};
}

/// How many events at the head of the batch are the whole of the last one, written as it was stored; 0 when they are not.
std::size_t RepeatedEvents(std::span<const std::string> records, std::string_view lastBatch) {
    if (!lastBatch.starts_with('[') || lastBatch == "[]") return 0;
    std::size_t offset = 1;
    for (std::size_t count = 0; count < records.size(); ++count) {
        const std::string& record = records[count];
        if (lastBatch.compare(offset, record.size(), record) != 0) return 0;
        offset += record.size();
        if (offset + 1 == lastBatch.size() && lastBatch[offset] == ']') return count + 1;
        if (offset >= lastBatch.size() || lastBatch[offset] != ',') return 0;
        ++offset;
    }
    return 0;
}

/// Seconds after its start for which a battle's events are kept for its settlement: its whole length, and time for the end
/// report to come on a bad line.
std::int64_t EventsKeptSeconds(const Call& call) {
    return call.Content("options")["GameData"]["battleDuration"].AsInt() + kLateEndReport;
}

/// Drops the events of battles, of any player, that have not been ended long after they could have been.
void DropStaleEvents(Call& call) {
    call.Db().Run("DELETE FROM battle_events WHERE battle IN (SELECT battle FROM battle_sights WHERE started_at < ?)",
                  {call.Now() - EventsKeptSeconds(call)});
}

/// A batch whose answer was lost comes again at the head of the next one.
void Record(Call& call, const StoredBattle& battle, const Json& batch) {
    // Read before any work, so that a batch that no battle makes costs little under the common lock.
    Require(batch.Size() <= kMostEventsPerBatch);
    // Long after its end a battle's events are gone, and those that come so late are not kept either.
    if (battle.startedAt < call.Now() - EventsKeptSeconds(call)) return;
    // Battles are cheap to start, so the player's own shares bound what all of his battles keep.
    const std::string events = fmt::format("battle events of {}", call.Me().id);
    const std::string bytes = fmt::format("bytes of battle events of {}", call.Me().id);
    const ServerSettings& settings = call.Settings();
    const auto now = static_cast<double>(call.Now());
    Require(batch.Size() == 0 || (call.Shares().Allows(events, settings.battleEventsPerPlayer, now) &&
                                  call.Shares().Allows(bytes, settings.battleEventBytesPerPlayer, now)));
    std::vector<std::string> records;
    records.reserve(batch.Size());
    for (const Json& event : batch.Items()) records.push_back(event.Dump());
    const std::span<const std::string> added = std::span(records).subspan(RepeatedEvents(records, battle.lastBatch));
    Database& database = call.Db();
    const std::int64_t known = database.FirstRow("SELECT COUNT(*) FROM battle_events WHERE battle = ?", {battle.id})->Int(0);
    Require(known + std::ssize(added) <= kMaxEventsPerBattle);
    double addedBytes = 0;
    for (std::size_t index = records.size() - added.size(); index < records.size(); ++index) {
        Require(batch[index].IsObject() && records[index].size() <= kLongestEvent);
        addedBytes += static_cast<double>(records[index].size());
    }
    if (!added.empty()) {
        const auto count = static_cast<double>(added.size());
        Require(call.Shares().Allows(events, settings.battleEventsPerPlayer, now, count) &&
                call.Shares().Allows(bytes, settings.battleEventBytesPerPlayer, now, addedBytes));
        call.Shares().Take(events, settings.battleEventsPerPlayer, now, count);
        call.Shares().Take(bytes, settings.battleEventBytesPerPlayer, now, addedBytes);
    }
    for (const std::string& record : added) database.Run("INSERT INTO battle_events VALUES (?, ?)", {battle.id, record});
    database.Run("UPDATE battles SET last_batch = ? WHERE id = ?", {batch.Dump(), battle.id});
}

std::vector<BattleEvent> TakeEvents(Database& database, int battleId) {
    std::vector<BattleEvent> events;
    for (const SqlRow& row : database.Rows("SELECT record FROM battle_events WHERE battle = ? ORDER BY rowid", {battleId})) {
        events.push_back(BattleEvent::FromJson(Parsed(row.Text(0))));
    }
    database.Run("DELETE FROM battle_events WHERE battle = ?", {battleId});
    return events;
}

/// The time after which the room's timer has ended a battle: a battle's duration counts from the room's opening, and a player
/// reports its start a little after that.
int TimeoutSeconds(const Call& call) {
    const Json& constants = call.Content("options")["GameData"];
    return constants["battleDuration"].AsInt() - constants["timeToCloseRoom"].AsInt() - kStartReportLatency;
}

/// The longest that a player can fight in one battle: from the room's opening to its closing.
int LongestBattleSeconds(const Call& call) {
    const Json& constants = call.Content("options")["GameData"];
    return std::max(constants["battleDuration"].AsInt() - constants["timeToCloseRoom"].AsInt(), 1);
}

/// What a battle that its player left at once allows: nothing.
BattleAllowance LeftAtOnce(const BattleAllowance& allowance) {
    return {.seconds = 0, .fullSeconds = allowance.fullSeconds, .kills = 0, .killsByPlayer = 0, .players = 0};
}

/// The time that the player fought, and what the room saw of his deeds in it.
BattleAllowance WhatTheBattleHeld(Call& call, int battleId) {
    const auto start = call.Db().FirstRow(
        "SELECT room, started_at, kills_seen, ends_seen, seconds_seen, own_kills_seen FROM battle_sights WHERE battle = ?",
        {battleId});
    if (!start) return {};
    BattleAllowance allowance{
        .seconds = static_cast<int>(std::clamp<std::int64_t>(call.Now() - start->Int(1), 0, LongestBattleSeconds(call))),
        .fullSeconds = std::max(TimeoutSeconds(call), 1)};
    const BattleWitness* witness = call.Witness();
    if (!witness) {
        allowance.hasEnded = allowance.seconds >= TimeoutSeconds(call);
        return allowance;
    }
    // A room of the service's present run; one that it saw before a restart is forgotten with the run, and a forgotten room
    // pays as a battle that was left at once.
    const std::string runAndRoom = start->Text(0);
    const bool isThisRun = runAndRoom.starts_with(witness->Run() + " ");
    const auto sight = isThisRun ? witness->Look(runAndRoom.substr(witness->Run().size() + 1), call.Me().id) : std::nullopt;
    if (!sight) return LeftAtOnce(allowance);
    // Only the time that the player spent in the room since the start counts, and none where he had nobody to fight.
    const double roomSeconds = sight->hasOpponent ? sight->seconds - start->Real(4) : 0;
    allowance.seconds = std::clamp(static_cast<int>(roomSeconds), 0, allowance.seconds);
    allowance.kills = std::max<int>(sight->kills - static_cast<int>(start->Int(2)), 0);
    allowance.killsByPlayer = std::max<int>(sight->killsByPlayer - static_cast<int>(start->Int(5)), 0);
    allowance.players = sight->players;
    // A battle is over when the room's master says so, or when the room's timer has run out. The master says so also when
    // he leaves, so his word settles who may have won, and never how much of a battle was fought.
    const bool hasMasterEnded = sight->ends > start->Int(3);
    allowance.hasEnded = hasMasterEnded || allowance.seconds >= TimeoutSeconds(call);
    return allowance;
}

/// The client reports the battle, and the server pays no more than what it saw of it allows: nothing for a battle shorter
/// than any that is fought, so that battles begun and ended at once, one after another, pay nothing.
BattleAllowance WhatTheBattleAllows(Call& call, int battleId) {
    const BattleAllowance allowance = WhatTheBattleHeld(call, battleId);
    return allowance.seconds < kShortestPaidBattle ? LeftAtOnce(allowance) : allowance;
}

Json DrawBotNames(Call& call) {
    Json::ItemList names = call.Content("bot_names").Items();
    call.Dice().Shuffle(names);
    names.resize(std::min(names.size(), kBotNamesPerBattle));
    return names;
}

/// The weekly board, kept up to date by the database itself as battles settle, so that reading it is a lookup. The weeks are
/// numbered as `WeekNumber` numbers them: from the first Monday of 1970, 345,600 s, in weeks of 604,800 s.
void CreateWeeklyScores(Database& database) {
    const bool isNew = !database.FirstRow("SELECT 1 FROM sqlite_master WHERE name = 'weekly_scores'");
    database.RunScript(R"(
        CREATE TABLE IF NOT EXISTS weekly_scores (
            week INTEGER NOT NULL, player INTEGER NOT NULL, score INTEGER NOT NULL, PRIMARY KEY (week, player)) WITHOUT ROWID;
        CREATE INDEX IF NOT EXISTS weekly_scores_by_place ON weekly_scores (week, score DESC, player);
        CREATE TRIGGER IF NOT EXISTS battle_scored AFTER INSERT ON battles WHEN NEW.ended_at IS NOT NULL BEGIN
            INSERT INTO weekly_scores VALUES ((NEW.ended_at - 345600) / 604800, NEW.player, COALESCE(NEW.rating, 0))
                ON CONFLICT (week, player) DO UPDATE SET score = score + excluded.score;
        END;
        CREATE TRIGGER IF NOT EXISTS battle_settled AFTER UPDATE OF ended_at ON battles
            WHEN OLD.ended_at IS NULL AND NEW.ended_at IS NOT NULL BEGIN
            INSERT INTO weekly_scores VALUES ((NEW.ended_at - 345600) / 604800, NEW.player, COALESCE(NEW.rating, 0))
                ON CONFLICT (week, player) DO UPDATE SET score = score + excluded.score;
        END;
    )");
    // A database of before the board was kept sums it up once.
    if (isNew)
        database.Run("INSERT INTO weekly_scores SELECT (ended_at - 345600) / 604800 AS week, player, SUM(COALESCE(rating, 0)) "
                     "FROM battles WHERE ended_at IS NOT NULL GROUP BY week, player");
}

}  // namespace

void CreateBattleTables(Database& database) {
    database.RunScript(R"(
        CREATE TABLE IF NOT EXISTS battles (
            id INTEGER PRIMARY KEY AUTOINCREMENT, player INTEGER NOT NULL, last_batch TEXT NOT NULL DEFAULT '[]',
            result TEXT, ended_at INTEGER, rating INTEGER, experience INTEGER);
        CREATE INDEX IF NOT EXISTS battles_by_player ON battles (player);
        CREATE TABLE IF NOT EXISTS battle_events (battle INTEGER NOT NULL, record TEXT NOT NULL);
        DROP TABLE IF EXISTS battle_starts;
        CREATE TABLE IF NOT EXISTS battle_sights (battle INTEGER PRIMARY KEY, room TEXT NOT NULL, started_at INTEGER NOT NULL,
            kills_seen INTEGER, ends_seen INTEGER, seconds_seen REAL, own_kills_seen INTEGER);
        CREATE INDEX IF NOT EXISTS battle_events_by_battle ON battle_events (battle);
    )");
    CreateWeeklyScores(database);
    CreatePayBudgetTables(database);
}

void StartBattle(Call& call) {
    const Json& report = call.form.Document("json");
    const std::string& room = report["room"]["name"].AsString();
    Require(!room.empty(), Error::BattleRoomNotFound);
    // Where the rooms are hosted here, a battle is fought in one of them, by a player who is in it.
    std::optional<BattleWitness::Sight> sight;
    if (const BattleWitness* witness = call.Witness()) {
        sight = witness->Look(room, call.Me().id);
        Require(sight && sight->isPlayerThere, Error::BattleRoomNotFound);
    }

    // A player fights one battle at a time, so one that is still open was abandoned.
    const int player = call.Me().id;
    call.Db().Run("DELETE FROM battle_events WHERE battle IN (SELECT id FROM battles WHERE player = ?)", {player});
    DropStaleEvents(call);
    call.Db().Run("DELETE FROM battles WHERE player = ? AND result IS NULL", {player});
    call.Db().Run("INSERT INTO battles (player) VALUES (?)", {player});
    const std::int64_t id = call.Db().LastInsertedId();
    call.Db().Run("DELETE FROM battle_sights WHERE battle IN (SELECT battle FROM battle_sights LEFT JOIN battles ON id = battle "
                  "WHERE id IS NULL OR result IS NOT NULL)");
    const std::string seenRoom = sight ? fmt::format("{} {}", call.Witness()->Run(), room) : room;
    // What the room had seen before the battle is not the battle's.
    const SqlValue kills = sight ? SqlValue(std::int64_t{sight->kills}) : SqlValue();
    const SqlValue ends = sight ? SqlValue(std::int64_t{sight->ends}) : SqlValue();
    const SqlValue seconds = sight ? SqlValue(sight->seconds) : SqlValue();
    const SqlValue ownKills = sight ? SqlValue(std::int64_t{sight->killsByPlayer}) : SqlValue();
    call.Db().Run("INSERT INTO battle_sights VALUES (?, ?, ?, ?, ?, ?, ?)",
                  {id, seenRoom, call.Now(), kills, ends, seconds, ownKills});

    call.answer["battleId"] = id;
    call.answer["bots"]["names"] = DrawBotNames(call);
}

void RecordBattleEvents(Call& call) {
    const StoredBattle battle = FindBattle(call);
    const Json& batch = call.form.Document("json");
    Require(batch.IsArray());
    // A batch that the end report overtook was part of that report.
    if (battle.result.IsNull()) Record(call, battle, batch);
}

void EndBattle(Call& call) {
    const StoredBattle battle = FindBattle(call);
    if (!battle.result.IsNull()) {
        call.answer["result"] = battle.result;
        for (const char* key : {"Silver", "Gold", "Experience", "ExperiencePoints", "DailyTasks"}) call.Report(key);
        return;
    }

    const Json& report = call.form.Document("json");
    Record(call, battle, report["events"]);
    const BattleDeeds deeds{.outcome = static_cast<BattleOutcome>(report["battleResult"].AsInt()),
                            .seconds = call.form.Int("timeInBattle", 0),
                            .events = TakeEvents(call.Db(), battle.id)};
    const Settlement settlement = Settle(call, deeds, WhatTheBattleAllows(call, battle.id));

    call.answer["result"] = settlement.ToJson();
    const Json offer = OfferVideoRewards(call, settlement.award.ValueOr("Silver", 0), settlement.award.ValueOr("Exp", 0));
    if (!offer.IsNull()) call.answer["adsData"] = offer;
    call.Db().Run("UPDATE battles SET last_batch = '[]', result = ?, ended_at = ?, rating = ?, experience = ? WHERE id = ?",
                  {call.answer["result"].Dump(), call.Now(), settlement.rating, settlement.award.ValueOr("Exp", 0), battle.id});
    call.Standings().Outdate();
}

}  // namespace Backend

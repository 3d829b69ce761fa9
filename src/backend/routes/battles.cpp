#include "backend/routes/battles.h"

#include <algorithm>
#include <span>

#include "backend/battle/settlement.h"
#include "backend/rules/video_ads.h"

namespace Backend {
namespace {

constexpr std::size_t kBotNamesPerBattle = 24;
/// Several times what a whole battle of unbroken fire makes.
constexpr std::int64_t kMaxEventsPerBattle = 40'000;

/// A battle as one player reported it.
struct StoredBattle {
    int id = 0;
    Json lastBatch;
    Json result;  ///< Null until the battle is settled.
};

Json Parsed(const std::string& text) {
    return Json::Parse(text).value_or(Json());
}

StoredBattle FindBattle(Call& call) {
    const int id = call.form.Int("battleId");
    const auto row = call.Db().FirstRow("SELECT last_batch, result FROM battles WHERE id = ? AND player = ?", {id, call.Me().id});
    Require(row.has_value(), Error::BattleNotFound);
    return {id, Parsed(row->Text(0)), Parsed(row->Text(1))};
}

/// A batch whose answer was lost comes again at the head of the next one.
std::span<const Json> WithoutRepeat(const Json& batch, const Json& lastBatch) {
    const std::span<const Json> events = batch.Items();
    const bool isRepeat =
        events.size() >= lastBatch.Size() && std::ranges::equal(events.first(lastBatch.Size()), lastBatch.Items());
    return isRepeat ? events.subspan(lastBatch.Size()) : events;
}

void Record(Database& database, const StoredBattle& battle, const Json& batch) {
    const auto events = WithoutRepeat(batch, battle.lastBatch);
    const std::int64_t known = database.FirstRow("SELECT COUNT(*) FROM battle_events WHERE battle = ?", {battle.id})->Int(0);
    Require(known + std::ssize(events) <= kMaxEventsPerBattle);
    for (const Json& event : events) database.Run("INSERT INTO battle_events VALUES (?, ?)", {battle.id, event.Dump()});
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

Json DrawBotNames(Call& call) {
    Json::ItemList names = call.Content("bot_names").Items();
    call.Dice().Shuffle(names);
    names.resize(std::min(names.size(), kBotNamesPerBattle));
    return names;
}

}  // namespace

void CreateBattleTables(Database& database) {
    database.RunScript(R"(
        CREATE TABLE IF NOT EXISTS battles (
            id INTEGER PRIMARY KEY AUTOINCREMENT, player INTEGER NOT NULL, last_batch TEXT NOT NULL DEFAULT '[]',
            result TEXT, ended_at INTEGER, rating INTEGER, experience INTEGER);
        CREATE INDEX IF NOT EXISTS battles_by_player ON battles (player);
        CREATE TABLE IF NOT EXISTS battle_events (battle INTEGER NOT NULL, record TEXT NOT NULL);
        CREATE INDEX IF NOT EXISTS battle_events_by_battle ON battle_events (battle);
    )");
}

void StartBattle(Call& call) {
    const Json report = call.form.Document("json");
    Require(!report["room"]["name"].AsString().empty(), Error::BattleRoomNotFound);

    // A player fights one battle at a time, so one that is still open was abandoned.
    const int player = call.Me().id;
    call.Db().Run("DELETE FROM battle_events WHERE battle IN (SELECT id FROM battles WHERE player = ?)", {player});
    call.Db().Run("DELETE FROM battles WHERE player = ? AND result IS NULL", {player});
    call.Db().Run("INSERT INTO battles (player) VALUES (?)", {player});

    call.answer["battleId"] = call.Db().LastInsertedId();
    call.answer["bots"]["names"] = DrawBotNames(call);
}

void RecordBattleEvents(Call& call) {
    const StoredBattle battle = FindBattle(call);
    const Json batch = call.form.Document("json");
    Require(batch.IsArray());
    // A batch that the end report overtook was part of that report.
    if (battle.result.IsNull()) Record(call.Db(), battle, batch);
}

void EndBattle(Call& call) {
    const StoredBattle battle = FindBattle(call);
    if (!battle.result.IsNull()) {
        call.answer["result"] = battle.result;
        for (const char* key : {"Silver", "Gold", "Experience", "ExperiencePoints", "DailyTasks"}) call.Report(key);
        return;
    }

    const Json report = call.form.Document("json");
    Record(call.Db(), battle, report["events"]);
    const BattleDeeds deeds{.outcome = static_cast<BattleOutcome>(report["battleResult"].AsInt()),
                            .seconds = call.form.Int("timeInBattle", 0),
                            .events = TakeEvents(call.Db(), battle.id)};
    const Settlement settlement = Settle(call, deeds);

    call.answer["result"] = settlement.ToJson();
    const Json offer = OfferVideoRewards(call, settlement.award.ValueOr("Silver", 0), settlement.award.ValueOr("Exp", 0));
    if (!offer.IsNull()) call.answer["adsData"] = offer;
    call.Db().Run("UPDATE battles SET last_batch = '[]', result = ?, ended_at = ?, rating = ?, experience = ? WHERE id = ?",
                  {call.answer["result"].Dump(), call.Now(), settlement.rating, settlement.award.ValueOr("Exp", 0), battle.id});
}

}  // namespace Backend

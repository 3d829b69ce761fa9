/*
 * Turns the battles of a week into a players' board and league standings, hands out what they
 * earned, and keeps the result in one row of settled_weeks. That row is also the mark that the
 * week is done: SettleWeek looks for it first and writes it last. Players' prizes are paid during
 * the settlement, while a clan member's prize waits in a notice until ReceiveClanAward pays it.
 * Reading a settled week uses the stored row and does not count battles again.
 */
#include "backend/rules/tournament.h"

#include "backend/rules/catalogue.h"
#include "backend/rules/clan.h"
#include "backend/rules/community.h"
#include "backend/rules/passing_time.h"
#include "backend/rules/wallet.h"

namespace Backend {
namespace {

constexpr std::pair<const char*, const char*> kAreas[] = {
    {"world", "UI_RatingArea_World"}, {"country", "UI_RatingArea_Country"}, {"region", "UI_RatingArea_Region"}};

/// Player ids and scores of the week that ends at `weekEnd`, best first.
Json Board(Call& call, std::int64_t weekEnd) {
    Json board = Json::Array();
    // The week includes its start and leaves out its end, so a battle that ends exactly at
    // `weekEnd` belongs to the next one. Equal scores are ordered by player id and still get
    // places of their own: 50, 50 and 40 take places 1, 2 and 3.
    const auto rows =
        call.Db().Rows("SELECT player, SUM(rating) AS score FROM battles WHERE ended_at >= ? AND ended_at < ? GROUP BY player "
                       "ORDER BY score DESC, player",
                       {weekEnd - kSecondsPerWeek, weekEnd});
    for (int place = 1; const SqlRow& row : rows)
        board.Push(Json::Object({{"id", row.Int(0)}, {"score", row.Int(1)}, {"place", place++}}));
    return board;
}

// Each area has its own prizes, but all are matched against the same board, so one player can win
// in several. A prize for a place that nobody took is passed over.
void PayPlayers(Call& call, const Json& board) {
    const Json& awards = Option(call, "TournamentAwards");
    for (const auto& [area, title] : kAreas) {
        for (const Json& prize : awards[area].Items()) {
            const Json* entry = FindBy(board, "place", prize["place"]);
            Player* player = entry ? call.FindPlayer((*entry)["id"].AsInt()) : nullptr;
            if (!player) continue;
            Earn(*player, Money::From(prize["price"]));
            // Kept by area, so a new award replaces the one of an earlier week in that area.
            player->profile["weeklyAwards"][area] =
                Json::Object({{"name", title}, {"place", prize["place"]}, {"price", prize["price"]}});
        }
    }
}

Json TellLeagues(Call& call, int weeksAgo, std::int64_t weekEnd) {
    Json leagues = Json::Array();
    const Json& awards = Option(call, "ClanTournamentAwards");
    for (int league = 1; league <= kLowestLeague; ++league) {
        const Json::ItemList table = LeagueStandings(call, league, weeksAgo);
        const Json& prizes = awards[std::to_string(league)]["places"];
        for (const Json& row : table) {
            // A clan that is not found gets no notices, but its row stays in the result below.
            const auto clan = Clan::Find(call, row["id"].AsInt());
            if (!clan) continue;
            const int place = row["place"].AsInt();
            // The prizes are listed in order of place, from 1. With three of them, place 3 takes
            // prizes[2], and place 4 gets a notice with "victory" false and no "award".
            const bool isPrized = place <= static_cast<int>(prizes.Size());
            for (const ClanMember& member : clan->members) {
                Player* player = call.FindPlayer(member.id);
                if (!player) continue;
                // The id is the same for all members, as each notice is looked up only in its own
                // player's profile. It differs from week to week, so notices that wait side by
                // side can be told apart.
                Json notice = Json::Object({{"id", "league-" + std::to_string(weekEnd)},
                                            {"Event", "league"},
                                            {"league", league},
                                            {"prevLeague", league},
                                            {"place", place},
                                            {"investment", WeeklyScore(call, member.id, weeksAgo)},
                                            {"victory", isPrized}});
                if (isPrized) notice["award"] = prizes[place - 1]["price"];
                player->profile["ClanNotification"].Push(std::move(notice));
            }
        }
        leagues.Push(Json::Object({{"leagueId", league}, {"result", Json(table)}}));
    }
    return leagues;
}

}  // namespace

void CreateTournamentTables(Database& database) {
    database.Run("CREATE TABLE IF NOT EXISTS settled_weeks (week_end INTEGER PRIMARY KEY, standings TEXT NOT NULL)");
    // The first places of each league are kept apart from the whole board and every clan's place, for the tournament to
    // show; a week settled by an older server has none.
    const bool hasShown = database.FirstRow("SELECT 1 FROM pragma_table_info('settled_weeks') WHERE name = 'shown'").has_value();
    // A table created just above gets the column here as well. That makes it the third, where the
    // INSERT in SettleWeek, which names no columns, puts its value.
    if (!hasShown) database.Run("ALTER TABLE settled_weeks ADD COLUMN shown TEXT");
}

void SettleWeek(Call& call, int weeksAgo) {
    const std::int64_t weekEnd = EndOfWeek(call.Now()) - weeksAgo * kSecondsPerWeek;
    // Without this check a second call would pay the players and send the notices again. It also
    // means that a running week closed early is not settled again at its end, so its later battles
    // do not change the standings.
    if (call.Db().FirstRow("SELECT 1 FROM settled_weeks WHERE week_end = ?", {weekEnd})) return;
    Json standings = Json::Object({{"players", Board(call, weekEnd)}});
    PayPlayers(call, standings["players"]);
    standings["leagues"] = TellLeagues(call, weeksAgo, weekEnd);
    call.Db().Run("INSERT INTO settled_weeks VALUES (?, ?, ?)",
                  {weekEnd, standings.Dump(), FirstPlaces(standings["leagues"]).Dump()});
}

void SettleFinishedWeek(Call& call) {
    SettleWeek(call, 1);
}

Json SettledStandings(Call& call, std::int64_t weekEnd) {
    const auto row = call.Db().FirstRow("SELECT standings FROM settled_weeks WHERE week_end = ?", {weekEnd});
    // Stored text that does not parse gives null, just as a missing week does.
    return row ? Json::Parse(row->Text(0)).value_or(Json()) : Json();
}

Json SettledFirstPlaces(Call& call, std::int64_t weekEnd) {
    const auto row = call.Db().FirstRow("SELECT shown, shown IS NULL FROM settled_weeks WHERE week_end = ?", {weekEnd});
    if (!row) return Json();
    // The query asks for the NULL separately, so that a week stored without first places can be
    // told from one with them. For such a week they are cut from the whole standings.
    if (row->Int(1)) return FirstPlaces(SettledStandings(call, weekEnd)["leagues"]);
    return Json::Parse(row->Text(0)).value_or(Json());
}

Json FirstPlaces(const Json& leagues) {
    Json shown = Json::Array();
    for (const Json& league : leagues.Items()) {
        Json::ItemList table = league["result"].Items();
        // Only ever shortens the copied table: 35 clans become 20, while 7 stay 7 instead of being
        // filled up with nulls.
        table.resize(std::min(table.size(), kClanPlacesShown));
        shown.Push(Json::Object({{"leagueId", league["leagueId"]}, {"result", std::move(table)}}));
    }
    return shown;
}

void ReceiveClanAward(Call& call, const std::string& noticeId) {
    Json& notices = call.Me().profile["ClanNotification"];
    const Json* notice = FindBy(notices, "id", noticeId);
    // An unknown id or a notice of another kind is left alone, without a refusal.
    if (!notice || (*notice)["Event"] != "league") return;
    if ((*notice)["victory"].AsBool()) Earn(call.Me(), Money::From((*notice)["award"]));
    // Comes after the payment because `notice` points into this list. With the notice gone, a
    // repeated request finds nothing to pay.
    std::erase_if(notices.Items(), [&](const Json& each) { return each["id"] == noticeId; });
}

}  // namespace Backend

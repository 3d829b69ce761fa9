/*
 * Answers with the weekly board, the clan tournament and the cards of single players. Scores are
 * read from the database for each request, while the players' records beside them and the
 * tournament's description are kept in call.Standings() and built only when nothing is kept there.
 * ListScores ages that store before it reads from it. The board is built once and shown under all
 * three areas.
 */
#include "backend/routes/standings.h"

#include <algorithm>

#include "backend/rules/catalogue.h"
#include "backend/rules/clan.h"
#include "backend/rules/community.h"
#include "backend/rules/passing_time.h"

namespace Backend {
namespace {

constexpr int kBoardPlacesShown = 50;
constexpr std::pair<const char*, const char*> kAreaTitles[] = {
    {"world", "UI_RatingArea_World"}, {"country", "UI_RatingArea_Country"}, {"region", "UI_RatingArea_Region"}};

/// A player's record as the board shows it, read again only every few seconds.
Json RecordOf(Call& call, int playerId) {
    if (const Json* kept = call.Standings().Record(playerId)) return *kept;
    Json record = PublicRecordOf(call, playerId);
    call.Standings().KeepRecord(playerId, record);
    return record;
}

Json Entry(Json record, std::int64_t score, std::int64_t place) {
    record["score"] = score;
    record["place"] = place;
    return record;
}

/// The first places of this week, and the player's own below them.
Json WeeklyBoard(Call& call) {
    const std::int64_t week = WeekNumber(call.Now());
    Json board = Json::Array();
    bool isMineShown = false;
    // Equal scores are ordered by player id, which gives everyone a definite place; the count
    // further down must follow the same order.
    const auto first = call.Db().Rows(
        "SELECT player, score FROM weekly_scores WHERE week = ? ORDER BY score DESC, player LIMIT ?", {week, kBoardPlacesShown});
    for (int place = 1; const SqlRow& row : first) {
        const int id = static_cast<int>(row.Int(0));
        isMineShown = isMineShown || id == call.Me().id;
        board.Push(Entry(RecordOf(call, id), row.Int(1), place++));
    }
    // A player without a score this week has no row here and gets no entry.
    const auto mine = call.Db().FirstRow("SELECT score FROM weekly_scores WHERE week = ? AND player = ?", {week, call.Me().id});
    if (mine && !isMineShown) {
        // Counts who comes before the caller. With scores of 90 for player 5 and 80 for players 3
        // and 9, player 9 has two ahead and takes place 3.
        const std::int64_t ahead = call.Db()
                                       .FirstRow("SELECT COUNT(*) FROM weekly_scores WHERE week = ?1 AND (score > ?2 OR "
                                                 "(score = ?2 AND player < ?3))",
                                                 {week, mine->Int(0), call.Me().id})
                                       ->Int(0);
        board.Push(Entry(PublicRecord(call.Me()), mine->Int(0), ahead + 1));
    }
    return board;
}

const Json& Tournament(Call& call) {
    if (!call.Standings().Tournament()) call.Standings().KeepTournament(DescribeTournament(call));
    return *call.Standings().Tournament();
}

}  // namespace

void ListScores(Call& call) {
    call.Standings().Age(call.Now());
    // Each area shows the same board, copied into the answer once the lock that every request takes has been let go.
    call.AnswerLater([board = WeeklyBoard(call), tournament = Tournament(call)](Json& answer, const World&) {
        Json& stats = answer["stats"];
        for (const auto& [area, title] : kAreaTitles)
            stats["week"][area] = Json::Object({{"name", title}, {"leaderBoard", board}});
        stats["clanTournament"] = tournament;
    });
}

void DescribePlayer(Call& call) {
    const Player* player = call.FindPlayer(call.form.Int("playerId"));
    Require(player != nullptr);
    Json card = PublicRecord(*player);
    card["battleStats"] = player->profile["OverallBattleStatistics"];
    // The caller is active at this very moment, so the summary is consulted only for other
    // players.
    card["lastActiveTime"] = player->id == call.Me().id ? call.Now() : call.Summary(player->id)->lastActive;
    card["isFriend"] = std::ranges::count(FriendsOf(call), player->id) > 0;
    for (const auto& [id, unit] : player->profile["Zerez"].Members()) {
        // Ownership is compared by order: a unit whose status is below Bought is left out of the
        // card.
        if (unit["status"].AsInt() >= static_cast<int>(Ownership::Bought)) card["userTanks"].Push(unit);
    }
    if (const auto clan = Clan::Of(call, *player)) card["clan"]["id"] = clan->id;
    call.answer["player"] = std::move(card);
}

}  // namespace Backend

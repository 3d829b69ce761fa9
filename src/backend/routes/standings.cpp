#include "backend/routes/standings.h"

#include <algorithm>

#include "backend/rules/catalogue.h"
#include "backend/rules/clan.h"
#include "backend/rules/community.h"
#include "backend/rules/passing_time.h"

namespace Backend {
namespace {

constexpr int kPlacesShown = 50;
constexpr std::pair<const char*, const char*> kAreaTitles[] = {
    {"world", "UI_RatingArea_World"}, {"country", "UI_RatingArea_Country"}, {"region", "UI_RatingArea_Region"}};

SummedStandings::Board SumUp(Call& call, std::int64_t weekEnd) {
    const auto rows = call.Db().Rows(
        "SELECT player, SUM(rating) AS score FROM battles WHERE ended_at >= ? GROUP BY player ORDER BY score DESC, player",
        {weekEnd - kSecondsPerWeek});
    SummedStandings::Board board{.weekEnd = weekEnd, .tournament = DescribeTournament(call)};
    for (int place = 1; const SqlRow& row : rows) {
        const int id = static_cast<int>(row.Int(0));
        board.placeAndScore[id] = {place, row.Int(1)};
        if (place <= kPlacesShown) {
            Json& entry = board.top.Push(PublicRecord(*call.FindPlayer(id)));
            entry["score"] = row.Int(1);
            entry["place"] = place;
        }
        ++place;
    }
    return board;
}

/// The standings as they were summed up lately; summed again when they are too old.
const SummedStandings::Board& Standings(Call& call) {
    const std::int64_t weekEnd = EndOfWeek(call.Now());
    if (const SummedStandings::Board* fresh = call.Standings().Fresh(call.Now(), weekEnd)) return *fresh;
    call.Standings().Keep(SumUp(call, weekEnd), call.Now());
    return *call.Standings().Fresh(call.Now(), weekEnd);
}

}  // namespace

void ListScores(Call& call) {
    const SummedStandings::Board& standings = Standings(call);
    Json board = standings.top;
    // The player sees his own place even below the first ones.
    const auto mine = standings.placeAndScore.find(call.Me().id);
    if (mine != standings.placeAndScore.end() && mine->second.first > kPlacesShown) {
        Json& entry = board.Push(PublicRecord(call.Me()));
        entry["score"] = mine->second.second;
        entry["place"] = mine->second.first;
    }
    Json& stats = call.answer["stats"];
    for (const auto& [area, title] : kAreaTitles) stats["week"][area] = Json::Object({{"name", title}, {"leaderBoard", board}});
    stats["clanTournament"] = standings.tournament;
}

void DescribePlayer(Call& call) {
    const Player* player = call.FindPlayer(call.form.Int("playerId"));
    Require(player != nullptr);
    Json card = PublicRecord(*player);
    card["battleStats"] = player->profile["OverallBattleStatistics"];
    card["lastActiveTime"] = player->id == call.Me().id ? call.Now() : LastActive(*player);
    card["isFriend"] = std::ranges::count(FriendsOf(call), player->id) > 0;
    for (const auto& [id, unit] : player->profile["Zerez"].Members()) {
        if (unit["status"].AsInt() >= static_cast<int>(Ownership::Bought)) card["userTanks"].Push(unit);
    }
    if (const auto clan = Clan::Of(call, *player)) card["clan"]["id"] = clan->id;
    call.answer["player"] = std::move(card);
}

}  // namespace Backend

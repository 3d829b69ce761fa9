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

Json WeeklyBoard(Call& call) {
    const auto rows = call.Db().Rows(
        "SELECT player, SUM(rating) AS score FROM battles WHERE ended_at >= ? GROUP BY player ORDER BY score DESC, player",
        {EndOfWeek(call.Now()) - kSecondsPerWeek});
    Json board = Json::Array();
    for (int place = 1; const SqlRow& row : rows) {
        const int id = static_cast<int>(row.Int(0));
        if (place <= kPlacesShown || id == call.Me().id) {
            Json& entry = board.Push(PublicRecord(*call.FindPlayer(id)));
            entry["score"] = row.Int(1);
            entry["place"] = place;
        }
        ++place;
    }
    return board;
}

}  // namespace

void ListScores(Call& call) {
    const Json board = WeeklyBoard(call);
    Json& stats = call.answer["stats"];
    for (const auto& [area, title] : kAreaTitles) stats["week"][area] = Json::Object({{"name", title}, {"leaderBoard", board}});
    stats["clanTournament"] = DescribeTournament(call);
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

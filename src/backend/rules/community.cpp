/*
 * Shapes what one player may learn of another: public records, friends and weekly ratings. A full
 * Player is first cut down to its PlayerSummary, so both overloads of PublicRecord give the same
 * keys.
 */
#include "backend/rules/community.h"

#include "backend/rules/passing_time.h"

namespace Backend {

void CreateCommunityTables(Database& database) {
    // The pair is the key, so a friendship or block has one direction and is stored once.
    database.RunScript(R"(
        CREATE TABLE IF NOT EXISTS friends (player INTEGER, friend INTEGER, PRIMARY KEY (player, friend)) WITHOUT ROWID;
        CREATE TABLE IF NOT EXISTS blocks (player INTEGER, blocked INTEGER, PRIMARY KEY (player, blocked)) WITHOUT ROWID;
    )");
}

Player& OtherPlayer(Call& call) {
    Player* other = call.FindPlayer(call.form.Int("playerId"));
    Require(other && other->id != call.Me().id);
    return *other;
}

Json PublicRecord(const PlayerSummary& player) {
    return Json::Object(
        {{"id", player.id}, {"nickName", player.nickName}, {"experience", player.experience}, {"countryCode", ""}});
}

Json PublicRecord(const Player& player) {
    return PublicRecord(SummaryOf(player));
}

Json PublicRecordOf(Call& call, int playerId) {
    const auto summary = call.Summary(playerId);
    // A player without a summary gives a null Json, not an error.
    return summary ? PublicRecord(*summary) : Json();
}

bool IsModerator(const Player& player) {
    return SummaryOf(player).isModerator;
}

std::vector<int> FriendsOf(Call& call) {
    std::vector<int> ids;
    for (const SqlRow& row : call.Db().Rows("SELECT friend FROM friends WHERE player = ? ORDER BY friend", {call.Me().id}))
        ids.push_back(static_cast<int>(row.Int(0)));
    return ids;
}

std::int64_t WeeklyScore(Call& call, int playerId, int weeksAgo) {
    // weeksAgo counts back from the present week: 1 in week 2900 reads week 2899. A missing row
    // counts as 0.
    const auto row = call.Db().FirstRow("SELECT score FROM weekly_scores WHERE week = ? AND player = ?",
                                        {WeekNumber(call.Now()) - weeksAgo, playerId});
    return row ? row->Int(0) : 0;
}

}  // namespace Backend

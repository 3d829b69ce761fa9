#pragma once

#include <cstdint>

#include "backend/server/call.h"

namespace Backend {

void CreateTournamentTables(Database& database);

/// Closes a week's tournaments: the places of the players' board earn the prizes of the options' "TournamentAwards", which
/// are paid at once and told as "weeklyAwards", and every member of a clan of a league is told its place with a "league"
/// notice. The standings are kept as they were. A week is closed once, and `weeksAgo` 0 closes the running one now.
void SettleWeek(Call& call, int weeksAgo);
/// Closes the last week that has ended, unless that is done already.
void SettleFinishedWeek(Call& call);

/// What a week's settlement kept: {"players": board, "leagues": [{"leagueId", "result"}]}; null for a week not closed.
Json SettledStandings(Call& call, std::int64_t weekEnd);
/// Of what a week's settlement kept, only the first places of each league: [{"leagueId", "result"}]; null for a week not
/// closed.
Json SettledFirstPlaces(Call& call, std::int64_t weekEnd);
/// The clans of a league that the tournament shows, the first.
inline constexpr std::size_t kClanPlacesShown = 20;
/// The leagues of the standings, each cut to its first places.
Json FirstPlaces(const Json& leagues);

/// Pays the prize of a "league" notice, once, and forgets the notice.
void ReceiveClanAward(Call& call, const std::string& noticeId);

}  // namespace Backend

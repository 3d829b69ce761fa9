#pragma once

#include <vector>

#include "backend/server/call.h"

/// What players know of each other.
namespace Backend {

void CreateCommunityTables(Database& database);

/// The player that the request's "playerId" names. Refuses the request when that is nobody, or the caller.
Player& OtherPlayer(Call& call);
/// {"id", "nickName", "experience", "countryCode"}.
Json PublicRecord(const PlayerSummary& player);
Json PublicRecord(const Player& player);
/// Another player's public record, read without the rest of his record.
Json PublicRecordOf(Call& call, int playerId);
bool IsModerator(const Player& player);

/// Those whom the caller has befriended; it need not be mutual.
std::vector<int> FriendsOf(Call& call);
/// The rating that a player has earned in this week's battles, or in those of an earlier week.
std::int64_t WeeklyScore(Call& call, int playerId, int weeksAgo = 0);

}  // namespace Backend

#pragma once

/// Leaderboards and player cards.
namespace Backend {

class Call;

/// This week's best, and the caller too. The server does not know where its players are, so all areas have the same board.
void ListScores(Call& call);
void DescribePlayer(Call& call);

}  // namespace Backend

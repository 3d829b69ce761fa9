#pragma once

#include "game/contracts/battle/player_data.h"

namespace Orv {

/// Where a player is to go.
struct TeamChoice {
    int team = 0;
    PlayerList followers;  ///< Clanmates of the other team who move along.
};

/// Team 0 on a tie.
int GetSmallestTeam(const TeamLists& teams);
/// Keeps clanmates together and the groups of different clans apart; anybody else goes to the smallest team.
TeamChoice ClanStrategyForTwo(const TeamLists& teams, const PlayerData& player);
/// Half of the difference in size; halves go to the even number.
int CountBalanceMoves(const TeamLists& teams);

}  // namespace Orv

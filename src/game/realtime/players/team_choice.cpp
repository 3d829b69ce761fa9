/*
 * Picks a team for a player and counts the moves that would even two teams out.
 * `ClanStrategyForTwo` looks for clanmates first and falls back on `GetSmallestTeam`. The
 * functions only read the lists, so carrying out an answer is up to the caller.
 */
#include "game/realtime/players/team_choice.h"

#include <set>

#include "engine/core/log.h"
#include "engine/core/math.h"

namespace Orv {
namespace {

/// The first clan of which the team has two players.
std::optional<int> FindClanGroup(const PlayerList& team) {
    std::optional<int> group;
    std::set<int> seen;
    for (const auto& member : team) {
        // `insert` reports false from the second sight of an id on, so clans 7, 9, 7 give group 7.
        // Negative ids never count.
        if (member->ClanID() < 0 || seen.insert(member->ClanID()).second) continue;
        if (group) Log::Error("Something goes wrong! Already have a clan for this team");
        group = group.value_or(member->ClanID());
    }
    return group;
}

}  // namespace

int GetSmallestTeam(const TeamLists& teams) {
    return teams[1].size() < teams[0].size() ? 1 : 0;
}

TeamChoice ClanStrategyForTwo(const TeamLists& teams, const PlayerData& player) {
    const int clan = player.ClanID();
    for (int team = 0; clan >= 0 && IsTeam(team); ++team) {
        PlayerList clanmates = teams[team];
        std::erase_if(clanmates, [clan](const SharedPlayer& member) { return member->ClanID() != clan; });
        if (clanmates.empty()) continue;
        if (FindClanGroup(teams[team]).value_or(clan) == clan) return {.team = team};
        // With clans 7, 7, 9 in team 0, a newcomer of clan 9 goes to team 1 and takes the other 9
        // along.
        return {OtherTeam(team), std::move(clanmates)};
    }
    return {.team = GetSmallestTeam(teams)};
}

int CountBalanceMoves(const TeamLists& teams) {
    // Sizes 5 and 2 give 1.5 and so 2 moves; 2 and 1 give 0.5 and so none. `ssize` is signed,
    // which keeps the difference from wrapping.
    return RoundToInt(static_cast<double>(std::abs(std::ssize(teams[0]) - std::ssize(teams[1]))) / 2);
}

}  // namespace Orv

/*
 * Stores the battle's players, team lists and own team number, and answers queries about them.
 * Queries read the player list and each record's own team, not the team lists. Places are worked
 * out from damage at each call, so they follow the records without any refresh.
 */
#include "game/realtime/players/player_list_info.h"

#include <algorithm>

#include "engine/core/log.h"

namespace Orv {
namespace {

int DamageOf(const SharedPlayer& player) {
    return player->GetStatisticItem(StatisticParameter::Damage);
}

}  // namespace

SharedPlayer PlayerListInfo::MyPlayer() const {
    const auto me = std::ranges::find_if(m_players, &PlayerData::IsMe);
    return me == m_players.end() ? nullptr : *me;
}

void PlayerListInfo::SetMyTeam(int team) {
    Log::Info("[PlayerListInfo] Set my team: {}", team);
    m_myTeam = team;
}

SharedPlayer PlayerListInfo::GetPlayer(int id) const {
    if (const auto player = std::ranges::find(m_players, id, &PlayerData::ID); player != m_players.end()) return *player;
    Log::Warning("[PlayerListInfo] Player with id {} not found in PlayerList!", id);
    return nullptr;
}

PlayerList PlayerListInfo::GetPlayersByTeam(int team) const {
    // The filter works on a copy of the list, so the shared one keeps all its players. The records
    // themselves are still shared.
    PlayerList members = m_players;
    std::erase_if(members, [team](const SharedPlayer& player) { return player->Team() != team; });
    return members;
}

int PlayerListInfo::GetPlayerPlace(int playerID) const {
    const SharedPlayer player = GetPlayer(playerID);
    if (!player) {
        Log::Error("[PlayerListInfo] Player with ID: {} not found!", playerID);
        return 0;
    }
    const PlayerList team = GetPlayersByTeam(player->Team());
    const auto countAbove = [&](int damage) {
        return std::ranges::count_if(team, [=](int dealt) { return dealt > damage; }, DamageOf);
    };
    // 0 means no place yet: the team has several members and none has dealt damage. A lone player
    // skips this test and gets place 1 even with no damage.
    if (team.size() > 1 && countAbove(0) == 0) return 0;
    // Equal damage shares a place: with 500, 300, 300 and 100 in a team, the places are 1, 2, 2
    // and 4.
    return 1 + static_cast<int>(countAbove(DamageOf(player)));
}

int PlayerListInfo::Pedestal() const {
    const SharedPlayer me = MyPlayer();
    return me ? GetPlayerPlace(me->ID()) : 0;
}

void PlayerListInfo::ResetData() {
    m_players.clear();
    m_myTeam = -1;
}

}  // namespace Orv

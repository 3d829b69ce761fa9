#pragma once

#include "game/contracts/battle/i_player_list_info.h"

namespace Orv {

/// The list of players that the battle's screens read. It outlasts the battle, for the result screens.
class PlayerListInfo final : public IPlayerListInfo {
public:
    PlayerList& PlayersData() override { return m_players; }
    TeamLists& Teams() override { return m_teams; }
    SharedPlayer MyPlayer() const override;
    int MyTeam() const override { return m_myTeam; }
    void SetMyTeam(int team) override;

    SharedPlayer GetPlayer(int id) const override;
    PlayerList GetPlayersByTeam(int team) const override;
    int GetPlayerPlace(int playerID) const override;
    int Pedestal() const override;
    void ResetData() override;

private:
    PlayerList m_players;
    TeamLists m_teams;
    int m_myTeam = -1;
};

}  // namespace Orv

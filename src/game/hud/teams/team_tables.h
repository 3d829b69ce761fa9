#pragma once

#include "game/hud/teams/item_battle_player.h"

namespace Orv {

/// The two tables of a window, the own team on the left, each with a row for a player.
class TeamTables {
public:
    /// Reads "panelL", "scoreParentL", "panelR" and "scoreParentR".
    void Describe(Fields& fields);

    /// Adds the rows that are missing, moves those of players who changed teams, and orders each table by damage.
    void Refresh(const TeamLists& teams, int myTeam);
    /// Null when the player has none.
    ItemBattlePlayer* RowOf(int playerId) const { return m_rows.ValueOr(playerId, {}).Get(); }
    std::array<KelController*, 2> Panels() const { return {m_own.panel.Get(), m_other.panel.Get()}; }

private:
    /// The table of one team: its panel and its rows.
    struct Side {
        Handle<KelController> panel;
        Handle<SceneObject> rowsParent;
    };

    void RefreshTeamList(PlayerList players, const Side& side);
    ItemBattlePlayer& RowAt(const Side& side, const SharedPlayer& player);

    Side m_own;
    Side m_other;
    OrderedMap<int, Handle<ItemBattlePlayer>> m_rows;  ///< By player id.
};

int DamageOf(const SharedPlayer& player);

}  // namespace Orv

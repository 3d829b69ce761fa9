/*
 * Keeps one row for each player id across refreshes and puts it under the panel of the player's
 * present team. A refresh sorts each team's list, then finds or creates the rows in that order and
 * numbers them as siblings.
 */
#include "game/hud/teams/team_tables.h"

#include "engine/assets/fields.h"

namespace Orv {

int DamageOf(const SharedPlayer& player) {
    return player->GetStatisticItem(StatisticParameter::Damage);
}

void TeamTables::Describe(Fields& fields) {
    fields.Required("panelL", m_own.panel);
    fields.Required("scoreParentL", m_own.rowsParent);
    fields.Required("panelR", m_other.panel);
    fields.Required("scoreParentR", m_other.rowsParent);
}

void TeamTables::Refresh(const TeamLists& teams, int myTeam) {
    for (int team = 0; IsTeam(team); ++team) RefreshTeamList(teams[team], team == myTeam ? m_own : m_other);
}

// The list is taken by value, so sorting leaves the caller's order alone. Players with equal
// damage keep their order from that list.
void TeamTables::RefreshTeamList(PlayerList players, const Side& side) {
    std::ranges::stable_sort(players, std::greater{}, DamageOf);
    int place = 0;
    for (const SharedPlayer& player : players) {
        ItemBattlePlayer& row = RowAt(side, player);
        // Set before UpdateUI, because the place a row shows is its index plus one.
        row.Owner().SetSiblingIndex(place++);
        row.UpdateUI(player);
    }
}

ItemBattlePlayer& TeamTables::RowAt(const Side& side, const SharedPlayer& player) {
    // A new id gets an empty handle here, which the next test turns into a new row.
    Handle<ItemBattlePlayer>& row = m_rows[player->ID()];
    if (!row) {
        row =
            side.panel->AddItem(KelItem::BattlePlayer, side.rowsParent, player->ID(), {player}).GetComponent<ItemBattlePlayer>();
    } else if (row->Parent() != side.panel.Get()) {
        side.panel->AdoptChild(row.Get());
        row->Owner().SetParent(side.rowsParent.Get(), Keep::LocalPose);
    }
    return *row;
}

}  // namespace Orv

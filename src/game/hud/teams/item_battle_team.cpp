/*
 * Picks a roster icon's sprite from its side and state. Binding a unit clears the destroyed mark,
 * so one icon can serve a player's later units as well.
 */
#include "game/hud/teams/item_battle_team.h"

#include "engine/canvas/sprite.h"
#include "game/ui_layer/tools/bkgue_tools.h"

namespace Orv {

void ItemBattleTeam::Bind(IUnitIndicator& unit, bool isLeaver) {
    m_unitIndicator = unit;
    m_isAlly = unit.IsAlly();
    m_isDestroyed = false;
    ShowIcon(isLeaver ? "leaver" : m_isAlly ? "team" : "enemy");
}

void ItemBattleTeam::ShowDestroyed() {
    m_isDestroyed = true;
    ShowIcon(m_isAlly ? "team_dead" : "enemy_dead");
}

void ItemBattleTeam::ShowIcon(std::string_view suffix) const {
    SetWidget("Icon", m_tools->LoadSprite(fmt::format("ind_{}", suffix)));
}

}  // namespace Orv

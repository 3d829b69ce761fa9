/*
 * Adds the types behind the battle's team tables, unit selection, loading, results and chat to the
 * class registry it is handed. The one function keeps no state and reads nothing back: each line
 * is a separate call whose template argument names one type, and the registry stays with the
 * caller.
 */
#include "game/hud/register_battle_screens.h"

#include "engine/assets/class_registry.h"
#include "game/hud/chat/item_battle_chat_buttons.h"
#include "game/hud/chat/wnd_battle_chat.h"
#include "game/hud/chat/wnd_battle_log.h"
#include "game/hud/loading/wnd_players_loading.h"
#include "game/hud/results/item_battle_result_credits.h"
#include "game/hud/results/panel_result_personal.h"
#include "game/hud/results/panel_result_stat.h"
#include "game/hud/results/panel_result_team.h"
#include "game/hud/results/wnd_battle_result.h"
#include "game/hud/results/wnd_end_battle.h"
#include "game/hud/selection/wnd_unit_selection.h"
#include "game/hud/tasks/wnd_battle_tasks.h"
#include "game/hud/teams/wnd_battle_score_of_command.h"
#include "game/hud/teams/wnd_battle_teams.h"
#include "game/social/chat/chat_controller.h"

namespace Orv {

void RegisterBattleScreens(ClassRegistry& classes) {
    // ClanCard, ItemBattlePlayer and ItemBattleTeam have no include of their own above. They
    // arrive through the other headers, so dropping an include that looks unrelated can break
    // these lines.
    classes.Add<ClanCard>();
    classes.Add<ItemBattlePlayer>();
    classes.Add<ItemBattleTeam>();
    classes.Add<WndBattleTeams>();
    classes.Add<WndBattleScoreOfCommand>();
    classes.Add<WndUnitSelection>();
    classes.Add<WndPlayersLoading>();

    classes.Add<WndEndBattle>();
    classes.Add<WndBattleResult>();
    classes.Add<PanelResultTeam>();
    classes.Add<PanelResultPersonal>();
    classes.Add<PanelResultStat>();
    classes.Add<PanelBattlePass>();
    classes.Add<ItemBattleResultCredits>();
    classes.Add<WndBattleTasks>();

    classes.Add<ChatController>();
    classes.Add<BKInputPanel>();
    classes.Add<WndBattleLog>();
    classes.Add<ItemBattleChatMessage>();
    classes.Add<WndBattleChat>();
    classes.Add<ItemBattleChatButtons>();
    classes.Add<ItemChatBattle>();
}

}  // namespace Orv

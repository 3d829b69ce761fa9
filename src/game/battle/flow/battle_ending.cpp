/*
 * Turns an outcome into the local player's result and runs the closing steps in order: refresh the
 * own statistics, announce the result, count the battle, have the battle controller end it and ask
 * for the end window.
 */
#include "game/battle/flow/battle_ending.h"

#include "game/contracts/battle/i_battle_controller.h"
#include "game/contracts/battle/i_game_controller.h"
#include "game/contracts/battle/i_player_list_info.h"
#include "game/contracts/battle/i_statistics.h"
#include "game/contracts/hud/battle_window_setups.h"
#include "game/contracts/messages/prepare_to_end_battle_message.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/realtime/i_player_list_controller.h"
#include "game/contracts/social/i_apps_flyer_impl.h"
#include "game/contracts/ui_layer/kel_window.h"
#include "game/ui_framework/core/kel_event_fields.h"

namespace Orv {
namespace {

// Sends the stored amount first and then raises it: a stored 4 is sent as 4 and becomes 5. Without
// the attribution service the amount stays as it is.
void TrackBattleComplete(Container& services) {
    auto* attribution = services.TryGet<IAppsFlyerImpl>();
    if (!attribution) return;
    auto& profile = services.Get<IProfile>();
    attribution->TrackBattleComplete(profile.ID(), profile.BattleAmount());
    profile.SetBattleAmount(profile.BattleAmount() + 1);
}

}  // namespace

BattleResult BattleOutcome::ResultFor(int team) const {
    if (winningTeam == kDraw) return BattleResult::Draw;
    // kAbandoned is -2 and equals no team index from 0 up, so it comes out as a defeat.
    return winningTeam == team ? BattleResult::Victory : BattleResult::Defeat;
}

// A connection error outranks the result. A draw also gives TeamDefeated, and captured matters
// only to the winners.
EndBattleCause BattleOutcome::CauseFor(int team) const {
    if (connectionError) return EndBattleCause::ConnectionLost;
    if (ResultFor(team) != BattleResult::Victory) return EndBattleCause::TeamDefeated;
    return captured ? EndBattleCause::BaseWasCaptured : EndBattleCause::AllTanksDestroyed;
}

BattleResult ConcludeBattle(const BattleOutcome& outcome, Container& services) {
    auto& game = services.Get<IGameController>();
    auto& battle = services.Get<IBattleController>();
    const auto& players = services.Get<IPlayerListInfo>();
    const BattleResult result = outcome.ResultFor(players.MyTeam());

    services.Get<IPlayerListController>().RefreshMyStat();
    game.Event(Message::PrepareToEndBattle,
               Pack(PrepareToEndBattleMessage{.result = result, .isCaptured = outcome.captured, .records = battle.GameStat()}));
    TrackBattleComplete(services);
    // For the causes CauseFor can return, EndBattle doesn't use the layout flag, so the window is
    // requested below.
    battle.EndBattle(outcome.CauseFor(players.MyTeam()), true);
    RequestEndWindow(game, result, players.Pedestal(), services.Get<IStatistics>());
    return result;
}

void RequestEndWindow(ISender& sender, BattleResult result, int place, const IStatistics& statistics) {
    const EndBattle summary{result, place, ToInt(statistics.GetStatByParameter(StatisticParameter::Damage)),
                            ToInt(statistics.GetStatByParameter(StatisticParameter::Kills))};
    sender.Event(Message::LayoutRequest, LayoutOf(KelWindow::EndBattle, EndBattleSetup{.outcome = summary}));
}

}  // namespace Orv

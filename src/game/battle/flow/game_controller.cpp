/*
 * Decides when a battle is over and who has won. Deaths, disconnects, timeouts and message box
 * answers lead to EndBattle, which lets only the first outcome through. That outcome goes to the
 * winners' pedestal if the world has one, or else after a short wait to ConcludeBattle, which has
 * the battle controller close the battle. The kill handler announces each death once and takes a
 * respawn from the victim, and the defeat check relies on that count.
 */
#include "game/battle/flow/game_controller.h"

#include "engine/rooms/room_client.h"
#include "engine/scene/world.h"
#include "game/battle/flow/hit_events.h"
#include "game/battle/flow/unit_select_controller.h"
#include "game/battle/flow/wiring.h"
#include "game/battle/teams/score_counter.h"
#include "game/contracts/battle/base_capture_messages.h"
#include "game/contracts/battle/i_battle_controller.h"
#include "game/contracts/battle/i_battle_statistics.h"
#include "game/contracts/battle/i_game_manager.h"
#include "game/contracts/battle/i_player_list_info.h"
#include "game/contracts/battle/i_statistics.h"
#include "game/contracts/battle/i_team_manager.h"
#include "game/contracts/battle/i_winner_pedestal.h"
#include "game/contracts/battle/unit_destroyed_message.h"
#include "game/contracts/bots/i_bot_dispatcher.h"
#include "game/contracts/effects/i_music_dispatcher.h"
#include "game/contracts/effects/voice_event_key.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/hangar/i_battle_tutorial.h"
#include "game/contracts/hangar/message_box_answer.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/realtime/i_player_list_controller.h"
#include "game/contracts/social/i_analytics.h"
#include "game/contracts/ui_layer/control_messages.h"
#include "game/contracts/ui_layer/i_input.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/contracts/ui_layer/kel_window.h"
#include "game/contracts/vehicles/i_unit_behaviour.h"
#include "game/foundation/bus/message_fields.h"
#include "game/foundation/i_console.h"
#include "game/foundation/logging/i_logger.h"
#include "game/server_link/http/i_battle_server.h"

namespace Orv {
namespace {

// The battle controller subscribes to UnitKilled without a priority; this one puts the handler
// here ahead of it, so the kill is announced before the victim's Death runs.
constexpr int kBeforeOtherHandlers = 1;

// A destroyed player still counts while at least one respawn is left. A player who has left
// doesn't, even with a living tank.
bool CanStillFight(const SharedPlayer& player) {
    const bool isAlive = player->CurrentUnit() && !player->IsDestroyed();
    return !player->IsLeave() && (isAlive || player->GetStatisticItem(StatisticParameter::RespawnsCount) >= 1);
}

}  // namespace

void GameController::Inject(Container& services) {
    m_services = &services;
    services.Fill(m_mainData, m_profile, m_ui, m_playerListInfo, m_playerListController, m_battleController, m_unitSelect);
    m_logger = &services.Get<ILogger>("battle");
    // May be null, in which case EndOnTimeout declares a draw.
    m_scoreCounter = services.TryGet<ScoreCounter>();
    m_world = &services.Get<World>();
}

void GameController::OnFirstFrame() {
    SendTo<IUI, IPlayerListController, ITeamManager, IBattleStatistics, IMusicDispatcher, IBattleServer, IStatistics, IMainData,
           IInput, IAnalytics, IBotDispatcher>(*this, *m_services);
    ListenTo<IGameManager, IUI, IInput, IConsole>(*this, *m_services);
    SubscribeToHit(EventId::UnitKilled, *this, &GameController::OnUnitKilled, kBeforeOtherHandlers);
    Dispatcher::Subscribe(EventId::PlayerDied, *this, &GameController::CheckOnDefeat, kBeforeOtherHandlers);
    Dispatcher::Subscribe(EventId::PlayerDisconnected, *this, &GameController::CheckOnDefeat, Dispatcher::kMaxPriority);
    // Subscribed before the selection is requested, so that even an immediate choice stops
    // m_autoChoose.
    m_unitSelect->OnUnitSelected.Subscribe(*this, [this](int) { m_autoChoose.Stop(); });
    RequestUnitSelection(WindowShowCause::UnitSelectionFirst);
}

void GameController::Reaction(Message message, const Parameters& parameters) {
    switch (message) {
    case Message::Timeout: return EndOnTimeout();
    case Message::MessageBoxResult: {
        const auto answer = Unpack<MessageBoxAnswer>(parameters);
        return OnMessageBoxResult(answer.type, answer.isAccepted);
    }
    case Message::CapturedBase: return OnBaseCaptured(BaseCapturedMessage::FromParameters(parameters));
    case Message::QuitToHangar:
        // Ignored until the server has answered the end report, as only that answer sets
        // battleEndFinished in the battle controller's EndBattle.
        if (m_mainData->State().battleEndFinished) m_battleController->ExitToHangarAfterDisconnect();
        return;
    case Message::Button: {
        const auto button = Unpack<ButtonMessage>(parameters);
        // Held presses are skipped: Down sends true, and the remaining mode sends false.
        if (button.key != ButtonKey::Cursor || button.mode == ButtonMode::Press) return;
        return Event(Message::EnableCursor, {button.mode == ButtonMode::Down});
    }
    default: return;
    }
}

void GameController::OnUnitKilled(const ShellHitInfo& hit) {
    IUnitBehaviour* victim = m_battleController->GetUnitByPlayerID(hit.victimId);
    // The victim may already be gone from the units when a kill is reported again, so that case is
    // dropped without an error.
    if (!victim && IsRepeatedKill(m_playerListController->GetPlayer(hit.victimId).get())) return;
    if (!victim) return m_logger->Error("Victim '{}' is null!", hit.victimId);
    std::erase(m_fallen, nullptr);
    // Each unit falls once. Without this a second report for the same tank would announce it again
    // and cost another respawn. A respawned player fights in a different unit, so the next death
    // counts.
    if (std::ranges::count(m_fallen, Handle(victim)) > 0) return;
    m_fallen.emplace_back(victim);

    if (IUnitBehaviour* attacker = m_battleController->GetUnitByPlayerID(hit.attackerId)) {
        AnnounceKill(*attacker, *victim, hit);
    } else {
        // With no registered attacker the victim is entered as its own killer, and its own team as
        // the killer's.
        Event(Message::Destroy,
              UnitDestroyedMessage{.killer = victim, .victim = victim, .killerTeam = victim->Team()}.ToParameters());
    }
    // CanStillFight reads this count: a player with 1 respawn left drops to 0 and, once destroyed,
    // no longer keeps the team in the battle.
    if (const auto& player = victim->PlayerData()) player->ChangeStatisticItem(StatisticParameter::RespawnsCount, -1, false);
}

void GameController::AnnounceKill(IUnitBehaviour& attacker, IUnitBehaviour& victim, const ShellHitInfo& hit) {
    // Placed before the check for a self-inflicted death, so the local player gets the spectator
    // window in that case too.
    if (victim.IsMine()) Event(Message::LayoutRequest, {KelWindow::BattleSpectator});
    if (&attacker == &victim) return;
    const UnitDestroyedMessage kill{.killer = &attacker,
                                    .victim = &victim,
                                    .killerTeam = attacker.Team(),
                                    .isRevenge = attacker.IsMine() && hit.victimId == m_playerListController->MyKiller(),
                                    .shellType = hit.shellType,
                                    .universalId = hit.universalID};
    Event(Message::Destroy, kill.ToParameters());
}

void GameController::CheckOnDefeat() {
    if (!Rooms().InRoom() || !m_playerListController->BattleStarted() || m_mainData->State().battleEnded) return;
    // An unfinished tutorial isn't ended by this check, even if a whole team is out.
    if (!m_profile->BattleTutorialCompleted()) return;
    if (const int winner = GetWinnerTeamNumber(); IsTeam(winner)) EndBattle({.winningTeam = winner});
}

int GameController::GetWinnerTeamNumber() const {
    const TeamLists& teams = m_playerListController->GetTeams();
    for (int team = 0; IsTeam(team); ++team) {
        // An empty team isn't beaten, or none_of would be true for it and end the battle at once.
        // If both teams are out together, the lower index is tested first and the other team wins.
        if (!teams[team].empty() && std::ranges::none_of(teams[team], CanStillFight)) return OtherTeam(team);
    }
    return -1;
}

void GameController::OnMessageBoxResult(MessageBoxType box, bool isAccepted) {
    // A disconnect ends the battle whatever the answer was, while quitting to the hangar has to be
    // accepted.
    if (box == MessageBoxType::Disconnect) return EndBattle({.winningTeam = BattleOutcome::kAbandoned, .connectionError = true});
    if (box != MessageBoxType::QuitToHangar || !isAccepted) return;
    // While a tutorial is present, quitting skips it and doesn't go through EndBattle here.
    if (auto* tutorial = m_services->TryGet<IBattleTutorial>()) return tutorial->Skip(true);
    EndBattle({.winningTeam = BattleOutcome::kAbandoned});
}

void GameController::OnBaseCaptured(const BaseCapturedMessage& captured) const {
    if (captured.team != m_playerListInfo->MyTeam()) return;
    m_logger->Log("My team won base capture!");
    if (captured.buffId >= 0 && m_battleController->CurrentUnit())
        m_logger->Log("Apply buff with id {} to my unit", captured.buffId);
}

void GameController::EndOnTimeout() {
    EndBattle({.winningTeam = m_scoreCounter ? m_scoreCounter->LeadingTeam() : BattleOutcome::kDraw});
}

void GameController::EndBattle(const BattleOutcome& outcome) {
    m_logger->Log("End battle");
    // Sets the flag and reads its old value in one step, so if a timeout follows the last death,
    // the first outcome stands.
    if (std::exchange(m_mainData->State().battleEnded, true)) return m_logger->Warning("Battle already ended");
    // With a pedestal the outcome is only sent on, and the routine that calls ConcludeBattle isn't
    // started.
    if (m_world->FindComponent<IWinnerPedestal>()) {
        return Event(Message::WinnersPedestal, Pack(outcome));
    }
    Start(EndBattleRoutine(outcome));
}

// Takes the outcome by value, because the callers pass temporaries that are gone by the time the
// wait is over.
Routine GameController::EndBattleRoutine(BattleOutcome outcome) {
    co_await Seconds(BattleOutcome::kAftermathSeconds);
    const bool hasWon = ConcludeBattle(outcome, *m_services) == BattleResult::Victory;
    // A draw gets the defeat voice as well, as only a victory counts as won.
    m_world->Get<StaticContainer>().Event(Message::VoiceRequest, {hasWon ? VoiceEventKey::Victory : VoiceEventKey::Defeat});
}

}  // namespace Orv

/*
 * Keeps the units of a running battle by player id, measures its time and closes the battle on
 * this client. Inject must come before OnCreated, which connects the message senders, listeners
 * and dispatcher events. From then on each frame adds to the clocks, compares the registered
 * master's timer with the battle's duration and runs the active abilities. On timeout the frame
 * handler only asks the game controller to end the battle. EndBattle does the closing itself: it
 * marks the own vehicle dead, sends the events, reports to the server and leaves the room.
 */
#include "game/battle/flow/battle_controller.h"

#include "engine/assets/fields.h"
#include "engine/core/clock.h"
#include "engine/inject/container.h"
#include "engine/rooms/room_client.h"
#include "game/battle/flow/battle_ending.h"
#include "game/battle/flow/hit_events.h"
#include "game/battle/flow/tank_out_of_time.h"
#include "game/battle/flow/unit_loaded_message.h"
#include "game/battle/flow/wiring.h"
#include "game/combat/buffs/i_buff_dispatcher.h"
#include "game/contracts/battle/i_battle_statistics.h"
#include "game/contracts/battle/i_game_controller.h"
#include "game/contracts/battle/i_player_list_info.h"
#include "game/contracts/battle/i_statistics.h"
#include "game/contracts/battle/literal_keys.h"
#include "game/contracts/effects/i_music_dispatcher.h"
#include "game/contracts/game_data/i_game_data.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/game_data/i_map_entity.h"
#include "game/contracts/hangar/message_box_type.h"
#include "game/contracts/messages/message_box_message.h"
#include "game/contracts/messages/prepare_to_end_battle_message.h"
#include "game/contracts/messages/unit_battle_destroyed_message.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/realtime/i_connector.h"
#include "game/contracts/realtime/i_master.h"
#include "game/contracts/ui_layer/control_messages.h"
#include "game/contracts/ui_layer/i_input.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/contracts/vehicles/i_unit_behaviour.h"
#include "game/contracts/vehicles/tank_left_the_game.h"
#include "game/foundation/bus/message_fields.h"
#include "game/foundation/i_console.h"
#include "game/foundation/logging/i_logger.h"
#include "game/server_link/assets/i_scene_manager.h"
#include "game/server_link/http/i_battle_server.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_framework/core/kel_gui.h"

namespace Orv {
namespace {

constexpr int kLongestCountdown = 10000;  ///< Seconds.
constexpr int kUnknownCloseTime = 9999;   ///< Seconds.

// Causes not listed here, such as ConnectionLost or FinishedTutorial, end the battle without a
// TankOutOfTime event.
bool TellsTheOthers(EndBattleCause cause) {
    using enum EndBattleCause;
    return std::ranges::count(std::array{Timeouted, ApplicationPaused, TeamDefeated, AllTanksDestroyed, BaseWasCaptured}, cause) >
           0;
}

void TellOfLostReport() {
    KelGUI::Event(KelEvent::MessageBox, PackEvent(MessageBoxMessage{.type = MessageBoxType::Notification,
                                                                    .title = "UI_MB_ApplicationErrorTitle",
                                                                    .text = "UI_MB_BattleReportFailed",
                                                                    .accept = "UI_Ok"}));
}

}  // namespace

void BattleController::Describe(Fields& fields) {
    fields.Optional("hitMask", m_hitMask);
    fields.Optional("enemyMask", m_enemyMask);
}

void BattleController::Inject(Container& services) {
    m_services = &services;
    services.Fill(m_mainData, m_playerListInfo, m_profile, m_sceneManager, m_statistics, m_battleStatistics);
    services.Fill(m_battleServer, m_connector, m_gameController);
    m_logger = &services.Get<ILogger>("battle");
}

void BattleController::OnCreated() {
    using enum Layer::Key;
    // An empty mask counts as not set and gets these layers plus the bots' common mask; any other
    // value is kept.
    if (m_hitMask == LayerMask()) m_hitMask = Layer::Mask({Default, Terrain, Player, Enemy, Friend}) | Layer::BotsCommonMask();
    m_terrainMask = Layer::Mask({Terrain});
    // Until the tutorial is completed the duration stays at kInfinity, so the timeout check in
    // OnFrame doesn't fire and TimeRemaining gives 0.
    if (m_profile->BattleTutorialCompleted()) m_battleDuration = IGameData::BattleDuration();

    SendTo<IUI, IStatistics, IMainData, IMusicDispatcher, IBuffDispatcher, IInput>(*this, *m_services);
    ListenTo<IUI, IConsole, IInput>(*this, *m_services);
    Dispatcher::Subscribe(EventId::TroubleDisconnect, *this, &BattleController::OnTroubleDisconnect);
    Dispatcher::Subscribe(EventId::TankLeftTheGame, *this,
                          [this](const TankLeftTheGame& leaver) { ForgetPlayer(leaver.playerId); });
    Dispatcher::Subscribe(EventId::MainTankAppeared, *this, &BattleController::OnMainTankAppeared);
    Dispatcher::Subscribe(EventId::BattleStart, *this, [this] {
        m_logger->Log("OnBattleStart");
        Event(Message::LayoutRequest, {BKPage::Battle});
    });
    SubscribeToHit(EventId::UnitKilled, *this, &BattleController::OnUnitKilled);
    SubscribeToHit(EventId::UnitTakesDamage, *this, &BattleController::OnUnitTakesDamage);
}

void BattleController::Reaction(Message message, const Parameters& parameters) {
    if (message == Message::Button) {
        const auto button = Unpack<ButtonMessage>(parameters);
        // The flag latches: releasing the button doesn't clear it, and PlayerInBattle stays true
        // from then on, even after the own tank is destroyed.
        m_spectatorMode |= button.key == ButtonKey::Spectator && button.mode == ButtonMode::Down;
    } else if (message == Message::UnitBattleDestroyed) {
        if (const auto* unit = Unpack<UnitBattleDestroyedMessage>(parameters).unit) RemoveUnit(*unit);
    }
}

void BattleController::OnFrame() {
    // Comes before the master check, so the clocks run even while no master is registered.
    if (PlayerInBattle()) CountTime();
    if (!m_master) return;
    if (m_master->Timer() >= m_battleDuration) {
        // Switched off first, so that the timeout is reported once and not again on each later
        // frame.
        SetEnabled(false);
        return m_gameController->EndOnTimeout();
    }
    if (PlayerInBattle()) RunAbilities();
}

// Advances both clocks. The first call has no previous time and adds 0 to the photon clock. While
// the connector isn't in battle the previous time is held back, so the gap is added in one step on
// return: last counted at 100 s and back at 130 s adds 30 s to m_timeInBattlePhoton, but only one
// frame's delta to m_timeInBattleLocal. Frames skipped because PlayerInBattle was false are made
// up in the same way.
void BattleController::CountTime() {
    const double now = Rooms().ServiceSeconds();
    const double previous = m_previousPhotonTime.value_or(now);
    if (!m_connector->InBattle()) {
        m_previousPhotonTime = previous;
        return;
    }
    m_timeInBattleLocal += Time::Delta();
    m_timeInBattlePhoton += static_cast<float>(now - previous);
    m_previousPhotonTime = now;
}

int BattleController::TimeRemaining() const {
    // Infinity is handled first, as it has no int value. With a duration of 300, 120 s elapsed
    // leave 180, and 310 s elapsed give 0 rather than -10.
    return m_battleDuration == kInfinity ? 0 : Clamp(ToInt(m_battleDuration - TimeInBattlePhoton()), 0, kLongestCountdown);
}

float BattleController::TimeInBattlePhoton() const {
    // Team modes read the master's timer and so get 0 without a master; the other modes use this
    // client's own count.
    return IGameData::IsTeamMode() ? TimeAfterStartBattlePhoton() : m_timeInBattlePhoton;
}

float BattleController::TimeAfterStartBattlePhoton() const {
    return m_master ? m_master->Timer() : 0;
}

int BattleController::TimeToCloseRoom() const {
    // Without a master the room counts as far from closing, so ForgetPlayer still removes players
    // who leave.
    return m_master ? m_master->TimeToClose() : kUnknownCloseTime;
}

void BattleController::RegisterMaster(IMaster* master) {
    m_master = master;
}

void BattleController::AddActiveAbility(IConsumableBattle& consumable) {
    if (std::ranges::count(m_activeAbilities, Handle(consumable)) == 0) m_activeAbilities.emplace_back(consumable);
}

void BattleController::RemoveActiveAbility(IConsumableBattle& consumable) {
    std::erase(m_activeAbilities, Handle(consumable));
}

void BattleController::RunAbilities() {
    // Walks a reversed copy, newest ability first, so that erasing here or a RemoveActiveAbility
    // call from inside TimersUpdate can't invalidate the loop. An ability is dropped when its
    // handle is empty or TimersUpdate returns true.
    for (const auto& ability : std::vector(m_activeAbilities.rbegin(), m_activeAbilities.rend())) {
        if (!ability || ability->TimersUpdate()) std::erase(m_activeAbilities, ability);
    }
}

IUnitBehaviour* BattleController::GetUnitByPlayerID(int playerId) const {
    const auto* unit = m_units.Find(playerId);
    return unit ? unit->Get() : nullptr;
}

std::vector<Handle<IUnitBehaviour>> BattleController::GetUnitsByTeam(int team) const {
    // -1 asks for the player's own team: that of the own vehicle if there is one, otherwise the
    // one in the player list.
    if (team == -1) team = m_myVehicle ? m_myVehicle->Team() : m_playerListInfo->MyTeam();
    auto units = m_units.Values();
    // Only the returned list loses its dead units and empty handles; m_units keeps them.
    std::erase_if(units, [team](const auto& unit) { return !unit || unit->Team() != team || unit->IsDead(); });
    return units;
}

void BattleController::AddUnit(int playerID, IUnitBehaviour& unit) {
    m_logger->Log("Add unit {} {}", playerID, unit.Name());
    // Stored before the event goes out, so that a receiver of UnitLoaded can already find the unit
    // by its player id.
    m_units.Set(playerID, unit);
    Event(Message::UnitLoaded, Pack(UnitLoadedMessage{.playerId = playerID, .unit = &unit}));
}

void BattleController::RemoveUnit(const IUnitBehaviour& unit) {
    // The player may have respawned already.
    if (GetUnitByPlayerID(unit.PlayerID()) != &unit) return;
    m_logger->Log("Remove unit {}", unit.PlayerID());
    m_units.Erase(unit.PlayerID());
}

void BattleController::ForgetPlayer(int playerId) {
    // Records go only together with a registered unit, and only while the client is connected and
    // the room has time left. After that they stay, since the closing messages carry m_gameStat.
    if (Rooms().IsConnected() && TimeToCloseRoom() > 0 && m_units.Erase(playerId)) m_gameStat.Erase(playerId);
}

void BattleController::SetMainVehicle(IUnitBehaviour& unit) {
    m_logger->Log("SetMainVehicle {}", unit.Name());
    m_myVehicle = unit;
}

void BattleController::OnMainTankAppeared() {
    m_playerInBattle = true;
    m_profile->CountBattleOfCurrentVehicle();
}

// Ends nothing by itself. The answer to this box reaches the game controller as MessageBoxResult,
// which then ends the battle with a connection error.
void BattleController::OnTroubleDisconnect() {
    Event(Message::MessageBox, Pack(MessageBoxMessage{.type = MessageBoxType::Disconnect,
                                                      .title = "UI_MB_ApplicationErrorTitle",
                                                      .text = "UI_MB_PhotonDisconnect",
                                                      .accept = "UI_Quit"}));
    m_logger->Log("OnFailureQuit");
    m_isEnoughPlayers = true;
}

void BattleController::EndBattle(EndBattleCause cause, bool layoutRequest) {
    m_logger->Log("EndBattle: {}", cause);
    if (m_myVehicle) m_myVehicle->SetIsDead(true);
    m_playerInBattle = false;
    SetEnabled(false);
    m_normalDisconnect = cause != EndBattleCause::ConnectionLost;
    m_battleStatistics->BattleStats().Set("PhotonDisconnect", m_normalDisconnect ? 0 : 1);

    // Sent while the room is still joined; ForcedDisconnect follows further down.
    if (const SharedPlayer me = m_playerListInfo->MyPlayer(); me && TellsTheOthers(cause)) {
        Dispatcher::Send(EventId::TankOutOfTime, TankOutOfTime{.playerId = me->ID()}, EventTargetType::ToAll);
    }
    Dispatcher::Send(EventId::BattleEnd, EventInfo_I(static_cast<int>(cause)));
    m_battleStatistics->SetOtherBattleStats(*this);
    // The callback captures what it needs by value and not this controller, so a late answer
    // doesn't depend on it. It sets battleEndFinished whether or not the report was accepted,
    // which lets the game controller act on QuitToHangar. The battle id is read before the call,
    // and a rejected report is shown to the player only if that id was 0 or more.
    m_battleServer->EndBattle(EnumName(cause),
                              [mainData = m_mainData, wasStarted = m_battleServer->BattleID() >= 0](bool isAccepted) {
                                  mainData->State().battleEndFinished = true;
                                  if (wasStarted && !isAccepted) TellOfLostReport();
                              });
    if (Rooms().IsConnected()) m_connector->ForcedDisconnect([] {});
    // ConcludeBattle passes neither of these causes, as it announces the result and asks for the
    // window itself; a wider condition here would announce such a battle twice.
    if (cause == EndBattleCause::FinishedTutorial || cause == EndBattleCause::ApplicationPaused) AnnounceOwnResult(layoutRequest);
}

void BattleController::AnnounceOwnResult(bool layoutRequest) {
    // The map decides and not the cause, so an application pause on the tutorial map also gives a
    // victory.
    const bool isTutorial = m_sceneManager->CurrentMap()->MapType() == MapType::Tutorial;
    const BattleResult result = isTutorial ? BattleResult::Victory : BattleResult::Defeat;
    Event(Message::PrepareToEndBattle, Pack(PrepareToEndBattleMessage{.result = result, .records = m_gameStat}));
    if (layoutRequest) RequestEndWindow(*this, result, 1, *m_statistics);
}

void BattleController::ShowRoomInfo() const {
    if (const RoomInfo* room = Rooms().Room()) m_logger->Log(room->ToString());
}

void BattleController::ExitToHangarAfterDisconnect() {
    m_logger->Log("ExitToHangarAfterDisconnect");
    m_sceneManager->GoToLoadingScene();
    Event(Message::ToHangar, {Box(m_gameStat)});
}

}  // namespace Orv

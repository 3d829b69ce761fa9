/*
 * Keeps track of how far a battle's connection has come and turns the room client's callbacks into
 * events, messages and statistics. `OnConnected`, `OnJoinedRoom` and the `MainTankAppeared` event
 * move `m_state` on, and `OnDisconnected` reads it to choose between silence, a trouble report and
 * a message box. Leaving on purpose goes through `ForcedDisconnect`, which marks the state before
 * it closes the connection. The box leads to the hangar only once it is answered, when the answer
 * comes back to `Reaction`.
 */
#include "game/realtime/connection/battle_connect_manager.h"

#include "engine/core/clock.h"
#include "engine/inject/container.h"
#include "engine/rooms/room_client.h"
#include "engine/scene/world.h"
#include "engine/window/window.h"
#include "game/contracts/battle/i_battle_controller.h"
#include "game/contracts/battle/i_battle_statistics.h"
#include "game/contracts/game_data/i_game_data.h"
#include "game/contracts/hangar/message_box_answer.h"
#include "game/contracts/hangar/message_box_type.h"
#include "game/contracts/messages/message_box_message.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/realtime/i_match_maker.h"
#include "game/contracts/realtime/master_chooser_by_score.h"
#include "game/contracts/realtime/player_disconnected.h"
#include "game/contracts/realtime/room_keys.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/foundation/bus/message_fields.h"
#include "game/foundation/events/dispatcher.h"
#include "game/foundation/logging/i_logger.h"
#include "game/realtime/connection/battle_pause_message.h"
#include "game/realtime/connection/now_im_master.h"
#include "game/realtime/connection/photon_controller.h"
#include "game/server_link/assets/i_scene_manager.h"
#include "game/server_link/http/i_battle_server.h"
#include "game/server_link/http/manager.h"
#include "game/ui_framework/core/kel_gui.h"

namespace Orv {

void BattleConnectManager::Inject(Container& services) {
    m_serverOptions = &services.Get<ServerOptions>();
    services.Fill(m_ui, m_sceneManager, m_matchMaker, m_profile, m_battleController, m_battleServer, m_battleStatistics,
                  m_chooserMaster);
    m_logger = &services.Get<ILogger>("realtime");
    m_window = &services.Get<World>().Get<Window>();
}

void BattleConnectManager::OnFirstFrame() {
    AddSubscriber(*m_ui);
    AddSubscriber(*m_sceneManager);
    m_ui->AddSubscriber(*this);
    Dispatcher::Subscribe(EventId::MainTankAppeared, *this, [this] {
        // Only a joined room moves on to battle, so a tank that appears after `ForcedDisconnect`
        // leaves that mark in place.
        if (m_state == CatcherState::InRoom) m_state = CatcherState::InBattle;
    });
    m_window->paused.Subscribe(*this, [this](bool isPaused) { OnApplicationPause(isPaused); });
}

void BattleConnectManager::OnDestroyed() {
    // A battle that is left before it has begun would otherwise keep its place in the room.
    Rooms().Disconnect();
}

void BattleConnectManager::Reaction(Message message, const Parameters& parameters) {
    // The message is tested first because `Unpack` expects the payload of a box result, which
    // other messages do not carry.
    if (message != Message::MessageBoxResult || Unpack<MessageBoxAnswer>(parameters).type != MessageBoxType::Disconnect) return;
    if (!KelGUI::WindowExists(KelWindow::MapLoader)) return;
    m_sceneManager->GoToLoadingScene();
    Event(Message::ToHangar);
}

void BattleConnectManager::ForcedDisconnect(const std::function<void()>& afterDisconnectCallback) {
    // Set before the connection closes, so that `OnDisconnected` finds it and takes the loss for a
    // planned one, without a message box.
    m_state = CatcherState::ForcedDisconnect;
    Rooms().Disconnect();
    if (afterDisconnectCallback) return afterDisconnectCallback();
    m_battleController->ExitToHangarAfterDisconnect();
}

void BattleConnectManager::OnApplicationPause(bool isPaused) {
    const int allowed = m_serverOptions->battlePausesCountAllowed;
    // Once the limit is passed, nothing more is counted or announced. With 2 allowed, the third
    // pause makes the count 3 and ends the battle, yet is still announced; the return from it
    // stops here.
    if (m_pausesCount > allowed) return;
    const float length = isPaused ? 0 : static_cast<float>(Time::Real() - m_lastPausedAt);
    if (isPaused) {
        m_lastPausedAt = Time::Real();
        if (++m_pausesCount > allowed) m_battleController->EndBattle(EndBattleCause::ApplicationPaused, true);
    }
    m_logger->Warning("OnApplicationPause {}, delta: {}, pauses: {} of {}", Value(isPaused), length, m_pausesCount, allowed);
    Event(Message::BattlePause,
          Pack(BattlePauseMessage{.isPaused = isPaused, .length = length, .pausesCount = m_pausesCount, .allowed = allowed}));
}

void BattleConnectManager::OnConnected() {
    // Leaving `Sleep` matters: from here on `OnDisconnected` no longer treats a loss as a first
    // connection that is being retried.
    m_state = CatcherState::Connected;
    m_logger->Verbose("OnConnectedToPhoton");
}

void BattleConnectManager::OnJoinedLobby() {
    // Stores the ping with the local player, where `ReportTroubleDisconnect` later reads it.
    PhotonController::RefreshPing();
    m_logger->Verbose("OnJoinedLobby");
}

void BattleConnectManager::OnRoomListChanged(std::span<const RoomInfo>) {
    PhotonController::RefreshPing();
    Dispatcher::Send(EventId::PhotonRoomListReceived);
    m_logger->Verbose("OnReceivedRoomListUpdate");
}

void BattleConnectManager::OnCreatedRoom() {
    Dispatcher::Send(EventId::NowImMaster, NowImMaster{.isRoomCreator = true});
    // The client that next becomes master reads this in `OnMasterSwitched` as the previous master.
    Rooms().SetRoomProperty(RoomKey::kLastMaster, Rooms().LocalActor());
}

void BattleConnectManager::OnJoinedRoom() {
    m_state = CatcherState::InRoom;
    m_matchMaker->SetPreviousRoom(Rooms().Room()->name);
    Dispatcher::Send(EventId::PhotonJoinedRoom);
}

void BattleConnectManager::OnJoinRoomFailed(EntryRefusal) {
    m_logger->Error("Room was destroyed while reconnecting");
}

void BattleConnectManager::OnPlayerLeft(const RoomPlayer& player) {
    if (player.actor != Rooms().LocalActor())
        Dispatcher::Send(EventId::PlayerDisconnected, PlayerDisconnected{.actor = player.actor});
}

void BattleConnectManager::OnDisconnected(DisconnectCause cause) {
    if (m_state == CatcherState::ForcedDisconnect) {
        // A forced disconnect stays quiet only if the battle controller counts it as normal;
        // otherwise it is reported as trouble. Either way no failure is recorded and no box is
        // shown.
        if (!m_battleController->NormalDisconnect()) ReportTroubleDisconnect();
        return;
    }
    RecordFailure(cause);
    // Only a first connection can be made good by a retry: nothing leads back into a room.
    const bool isRetried = m_state == CatcherState::Sleep && Rooms().IsConnected();
    // A requested close brings no box in the lobby or the room, but in battle even that one does.
    // The failure has been recorded by now in each case.
    const bool wasAskedFor = m_state != CatcherState::InBattle && cause == DisconnectCause::Requested;
    if (isRetried || wasAskedFor) return;
    m_logger->Warning("Cannot connect to Photon cloud. Returning to hangar.");
    ToHangar(EnumName(cause));
}

void BattleConnectManager::ReportTroubleDisconnect() {
    StopAllRoutines();
    m_logger->Warning("<color=orange>Disconnected from Photon! Disconnect due to communication problems! Last ping = {} </color>",
                      Rooms().LocalPlayer().properties.ValueOr(PlayerKey::kPing, 0));
    Dispatcher::Send(EventId::PhotonDisconnectWithCause, EventInfo_S("Disconnect due to communication problems"));
    Dispatcher::Send(EventId::TroubleDisconnect);
}

void BattleConnectManager::RecordFailure(DisconnectCause cause) {
    // A flag and not a count: a second loss writes 1 again.
    m_battleStatistics->BattleStats().Set("PhotonDisconnect", 1);
    Http::Manager::ReportStats("battle", "ConnectionFail",
                               {{"tankId", std::to_string(m_profile->CurrentVehicle())}, {"DisconnectCause", EnumName(cause)}});
}

// Does not change the scene itself: it posts the box, whose answer `Reaction` handles. The result
// of `EndBattle` is ignored, so the disconnect event goes out whatever the server replies.
void BattleConnectManager::ToHangar(const std::string& cause) {
    Event(Message::MessageBox,
          Pack(MessageBoxMessage{
              .type = MessageBoxType::Disconnect, .title = "UI_MB_ApplicationErrorTitle", .text = cause, .accept = "UI_OK"}));
    m_battleStatistics->BattleStats().Set("ConnectionFailed", 1);
    m_battleServer->EndBattle(cause, [](bool) {});
    Dispatcher::Send(EventId::PhotonDisconnectWithCause, EventInfo_S(cause));
}

}  // namespace Orv

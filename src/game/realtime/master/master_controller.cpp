/*
 * Moves the room from waiting to battle and keeps its clock. A stage change goes out as a remote
 * call that ends in SetStageNet, where the master's copy also writes it to the room properties; a
 * client that enters later reads it from there in OnFirstFrame. The master alone advances the
 * timer, the stream carries it to the others, and the time left until closing is derived from it.
 * Controls are switched off on the first frame and on again by the BattleStart event.
 */
#include "game/realtime/master/master_controller.h"

#include "engine/assets/fields.h"
#include "engine/core/clock.h"
#include "engine/inject/container.h"
#include "engine/rooms/network_view.h"
#include "engine/rooms/room_client.h"
#include "game/contracts/battle/i_battle_controller.h"
#include "game/contracts/bots/i_bot_dispatcher.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/realtime/i_player_list_controller.h"
#include "game/contracts/realtime/room_keys.h"
#include "game/contracts/ui_layer/control_messages.h"
#include "game/contracts/ui_layer/controls.h"
#include "game/contracts/ui_layer/i_input.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/foundation/events/dispatcher.h"
#include "game/foundation/logging/i_logger.h"
#include "game/realtime/connection/now_im_master.h"
#include "game/ui_framework/core/kel_gui.h"

namespace Orv {
namespace {

constexpr auto kSetStageCall = "SetStageNet";

}  // namespace

void MasterController::Describe(Fields& fields) {
    fields.Optional("countPlayersForStart", m_countPlayersForStart);
    fields.Optional("debug", m_debug);
}

void MasterController::Inject(Container& services) {
    services.Fill(m_ui, m_input, m_mainData, m_battleController, m_playersListController);
    // May be null, so OnBecameMaster checks it.
    m_bots = services.TryGet<IBotDispatcher>();
    m_logger = &services.Get<ILogger>("battle");
}

void MasterController::OnCreated() {
    // Registered before the first frame, because OnFirstFrame can already send this call through
    // CloseRoom.
    PhotonView().AddRemoteCall(kSetStageCall, *this, &MasterController::SetStageNet);
}

void MasterController::OnFirstFrame() {
    if (!Rooms().InRoom()) return;
    AddSubscriber(*m_ui);
    AddSubscriber(*m_input);
    m_battleController->RegisterMaster(this);
    Dispatcher::Subscribe(EventId::BattleStart, *this, [this] { EnableControls(true); });
    Dispatcher::Subscribe(EventId::NowImMaster, *this, [this](const NowImMaster& role) { OnBecameMaster(role.isRoomCreator); });
    m_timeToCloseRoom = m_mainData->State().timeToCloseRoom;

    // Calls the handler directly, so nothing is sent: the master publishes its own stage, the
    // others take over the published one. This has to precede the player count, since CloseRoom
    // does nothing once the stage is Battle.
    SetStageNet(Rooms().IsMaster() ? static_cast<int>(m_stage) : Rooms().RoomProperty(RoomKey::kStage).Get<int>());
    if (std::ssize(Rooms().Players()) >= m_countPlayersForStart) CloseRoom();
    EnableControls(false);
    Start(PublishCloseTime());
}

void MasterController::OnFrame() {
    if (!Rooms().IsMaster() || m_stage == Orv::Stage::WaitForResponse) return;
    m_timer += Time::UnscaledDelta();
    // With 60 seconds allowed, this holds once ToInt(m_timer) reaches 60, as 60 - 60 = 0. It stays
    // true through the battle, and the stage check in CloseRoom keeps later frames from closing
    // again.
    if (TimeToClose() < 1) CloseRoom();
    if (m_debug) ShowRoomProperties();
}

void MasterController::OnDestroyed() {
    m_battleController->RegisterMaster(nullptr);
}

void MasterController::SetStage(Orv::Stage stage) {
    PhotonView().Call(kSetStageCall, Receivers::All, {static_cast<int>(stage)});
}

void MasterController::SetStageNet(int stage) {
    m_stage = static_cast<Orv::Stage>(stage);
    m_logger->Log("Set battle stage: {}", m_stage);
    if (!Rooms().IsMaster()) return;
    Rooms().SetRoomProperty(RoomKey::kStage, stage);
    // Any client may call the battle, once its master object starts in a full room, but only the master may close the room.
    if (m_stage == Orv::Stage::Battle) {
        Rooms().SetRoomOpen(false);
        Rooms().SetRoomVisible(false);
    }
}

// Runs on each client in the room although just the master writes, so a client that becomes master
// goes on publishing without a new start.
Routine MasterController::PublishCloseTime() {
    while (TimeToClose() >= 1) {
        if (Rooms().IsMaster()) Rooms().SetRoomProperty(RoomKey::kCloseTime, TimeToClose());
        co_await Seconds(1);
    }
}

void MasterController::CloseRoom() {
    if (m_stage == Orv::Stage::Battle) return;
    m_logger->Log("Close Room! Players: {}.", Rooms().Players().size());
    SetStage(Orv::Stage::Battle);
    Rooms().SetRoomOpen(false);
    Rooms().SetRoomVisible(false);
    Dispatcher::Send(EventId::RoomClose, EventInfo_SimpleEvent(), EventTargetType::ToAll);
}

void MasterController::EnableControls(bool isOn) {
    using enum ButtonKey;
    m_logger->Log("EnableControls: {}", Value(isOn));
    for (Axis axis : {Axis::Horizontal, Axis::Vertical})
        Event(Message::EnableAxis, EnableAxisMessage{.axis = axis, .isEnabled = isOn}.ToParameters());
    for (ButtonKey key : {Fire1, CruiseControl, Slot_1, Slot_2, Slot_3, Slot_4, Slot_5})
        Event(Message::EnableButton, EnableButtonMessage{.key = key, .isEnabled = isOn}.ToParameters());
}

void MasterController::OnBecameMaster(bool hasCreatedRoom) {
    const Value previous = Rooms().RoomProperty(RoomKey::kPreviousMaster);
    // Drops the former master from the player list if it has left the room. With 3 stored and no
    // player 3 present, entry 3 goes; a former master who is still here keeps its entry.
    if (!hasCreatedRoom && previous.Is<int>() && !Rooms().FindPlayer(previous.Get<int>())) {
        m_playersListController->RemovePlayer(previous.Get<int>());
    }
    m_playersListController->OnBecameMaster();
    if (m_bots) m_bots->OnMasterSwitched(hasCreatedRoom);
}

void MasterController::ShowRoomProperties() const {
    int index = 0;
    for (const auto& [key, value] : Rooms().Room()->properties)
        KelGUI::Debug(fmt::format("RP{}", index++), fmt::format("{}: {};", key, value));
}

}  // namespace Orv

/*
 * Takes the room client to the lobby and through retries, disconnects and region pings. Interface
 * and scene messages call `GoToLobby`, which connects by way of `ConnectInternal`;
 * `OnConnectedToMaster` then runs the stored action through `Continue`. One slot,
 * `m_afterConnectAction`, holds what to do next, both after a connection and after a disconnect,
 * so a newer request replaces an older one. `m_tryCount` counts the attempts that `OnDisconnected`
 * weighs against its limit.
 */
#include "game/realtime/connection/photon_controller.h"

#include "engine/inject/container.h"
#include "engine/rooms/network_objects.h"
#include "engine/rooms/room_client.h"
#include "engine/window/device_info.h"
#include "game/contracts/game_data/i_map_entity.h"
#include "game/contracts/messages/load_map_complete_message.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/realtime/room_keys.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/contracts/ui_layer/kel_window.h"
#include "game/foundation/logging/i_logger.h"
#include "game/server_link/assets/i_scene_manager.h"
#include "game/ui_framework/core/kel_window_events.h"

namespace Orv {
namespace {

constexpr int kStreamRate = 20;  ///< Records a second.
constexpr int kHandheld = 1;
constexpr int kDesktop = 3;
/// The one that the room client speaks.
constexpr ConnectionProtocol kSpokenProtocol = ConnectionProtocol::Udp;

}  // namespace

void PhotonController::RefreshPing() {
    Rooms().LocalPlayer().properties.Set(PlayerKey::kPing, Rooms().Ping());
}

void PhotonController::Inject(Container& services) {
    services.Fill(m_ui, m_profile, m_sceneManager);
    m_logger = &services.Get<ILogger>("realtime");
}

void PhotonController::Initialize() {
    // The machine's facts are detected once for the process and belong to no world.
    const DeviceInfo& device = DeviceInfo::Current();
    RoomProperties& properties = Rooms().LocalPlayer().properties;
    properties.Set(PlayerKey::kGraphicsMemory, device.graphicsMemoryMegabytes);
    properties.Set(PlayerKey::kMemory, device.memoryMegabytes);
    properties.Set(PlayerKey::kDeviceType, device.isMobile ? kHandheld : kDesktop);

    m_ui->AddSubscriber(*this);
    m_sceneManager->AddSubscriber(*this);
    m_profile->AddSubscriber(*this);
    Rooms().AddListener(*this);
}

void PhotonController::Reaction(Message message, const Parameters& parameters) {
    switch (message) {
    case Message::LoadMapComplete:
        if (const auto* map = Unpack<LoadMapCompleteMessage>(parameters).map; map && map->IsBattle()) GoToLobby();
        return;
    case Message::DataInited:
    case Message::NickChanged:
        Rooms().LocalPlayer().nickname = fmt::format("{}#{}", m_profile->PlayerName(), m_profile->ID());
        return;
    // Replaces the pending action too, so a lobby join that is still waiting is dropped.
    case Message::LoadMapRequest: return Disconnect();
    case Message::WindowOpened:
        if (Unpack<WindowOpenedEvent>(parameters).window == KelWindow::MatchMaker) GoToLobby();
        return;
    default: return;
    }
}

void PhotonController::GoToLobby() {
    ConnectInternal([] {
        // The action can run in other states too, as `ConnectInternal` calls it whenever the
        // client is ready; the lobby is joined only from the master.
        if (Rooms().State() == ClientState::OnMaster) Rooms().JoinLobby();
    });
}

void PhotonController::ConnectInternal(Continuation action) {
    if (m_isRegionPinging || Rooms().State() == ClientState::Disconnecting) {
        // The flag is cleared before the disconnect, so that the repeated call goes on to connect
        // and does not take this branch for the pings again.
        if (std::exchange(m_isRegionPinging, false)) m_logger->Log(*this, "Stop ping region");
        return Disconnect([this, action] { ConnectInternal(action); });
    }
    // Stored before the client connects, because `OnConnectedToMaster` picks it up from here.
    m_afterConnectAction = action;
    if (Rooms().IsReady() && action) action();
    if (Rooms().IsConnected()) return;

    m_logger->Log(*this, "Connect Offline: {}", Value(Rooms().OfflineMode()));
    Rooms().Objects().SetStreamRate(kStreamRate);
    ++m_tryCount;
    Rooms().Connect();
}

void PhotonController::Disconnect(Continuation afterDisconnectAction) {
    m_tryCount = 0;
    m_afterConnectAction = std::move(afterDisconnectAction);
    // A disconnect under way only gets the new action, which `OnDisconnected` will run. With no
    // connection there is no callback to wait for, so the action runs at once.
    if (Rooms().State() == ClientState::Disconnecting) return;
    if (!Rooms().IsConnected()) return Continue();
    m_logger->Log(*this, "Disconnect");
    Rooms().Disconnect();
}

void PhotonController::Continue() {
    // The slot is emptied before the call, since the action may itself store a new one, as
    // `ConnectInternal` does.
    if (const auto action = std::exchange(m_afterConnectAction, {})) action();
}

void PhotonController::StartPingRegions() {
    // Set first, because `PingRegions` runs only while the flag holds, and without a connection
    // the name server is asked for at once.
    m_isRegionPinging = true;
    m_logger->Log(*this, "Start ping region");
    Disconnect([] { Rooms().ConnectToNameServer(); });
}

void PhotonController::StopPingRegions() {
    m_logger->Log(*this, "Stop ping region");
    m_isRegionPinging = false;
    Disconnect();
}

void PhotonController::SetRegion(const std::string& region) {
    m_logger->Log(*this, "Region changed to {}", region);
    Rooms().Settings().region = region;
}

void PhotonController::SetProtocol(ConnectionProtocol protocol) {
    m_protocol = protocol;
    // The room client speaks one protocol; a server that asks for another is still reached by it.
    if (protocol != kSpokenProtocol) {
        m_logger->Warning(*this,
                          "The server asks for the room service by {}, which this client does not speak; it connects by {}",
                          protocol, kSpokenProtocol);
    }
}

void PhotonController::OnRegionsListed() {
    m_regionPing.Stop();
    m_regionPing = StartRoutine(*this, PingRegions());
}

Routine PhotonController::PingRegions() {
    // Listeners get the regions once before the first round of pings, then again after each round.
    OnRegionListRecieved.Emit(Rooms().Regions());
    while (m_isRegionPinging && Rooms().State() == ClientState::OnNameServer) {
        Rooms().PingRegions();
        co_await While([] { return Rooms().IsPingingRegions(); });
        OnRegionsPinged.Emit(Rooms().Regions());
    }
}

void PhotonController::OnConnected() {
    m_logger->Log(*this, "Connected");
    m_tryCount = 0;
    // One timer is enough for a connection; `OnDisconnected` empties the handle, so the next
    // connection starts a new one.
    if (!m_pingRefresh) m_pingRefresh = Every(*this, 1, RefreshPing);
}

void PhotonController::OnConnectedToMaster() {
    m_logger->Log(*this, "Connected to Master");
    Continue();
}

void PhotonController::OnDisconnected(DisconnectCause cause) {
    // `ConnectInternal` counts each attempt before it connects: with a limit of 3, the first two
    // failures are retried and the third is given up. Only `Exception` is retried, and the pending
    // action is kept.
    if (cause == DisconnectCause::Exception && m_tryCount < RETRY_COUNT) {
        m_logger->Log(*this, "Connection failed. Try reconnect! {}", m_tryCount);
        return m_isRegionPinging ? StartPingRegions() : ConnectInternal(m_afterConnectAction);
    }
    m_logger->Log(*this, "Disconected: {}", cause);
    std::exchange(m_pingRefresh, {}).Stop();
    Continue();
}

}  // namespace Orv

#pragma once

#include <functional>

#include "engine/inject/lifecycle.h"
#include "engine/rooms/room_listener.h"
#include "engine/scene/routine.h"
#include "game/contracts/realtime/i_photon_controller.h"
#include "game/foundation/bus/sender.h"

namespace Orv {

class ILogger;
class IProfile;
class ISceneManager;
class IUI;

/// Opens and closes the connection to the room service, and describes the local player to it.
class PhotonController final : public IPhotonController, public virtual ISubscriber, public RoomListener, public IInitializable {
public:
    static constexpr int RETRY_COUNT = 3;
    using Continuation = std::function<void()>;

    /// Writes the round-trip time into the local player's properties.
    static void RefreshPing();

    void Inject(Container& services) override;
    void Initialize() override;
    std::string Description() const override { return "PhotonController"; }
    void Reaction(Message message, const Parameters& parameters) override;

    void GoToLobby();
    /// The action runs at once when there is no connection.
    void Disconnect(Continuation afterDisconnectAction = {});

    void StartPingRegions() override;
    void StopPingRegions() override;
    void SetRegion(const std::string& region) override;
    void SetProtocol(ConnectionProtocol protocol) override;
    ConnectionProtocol Protocol() const { return m_protocol; }

private:
    void OnConnected() override;
    void OnConnectedToMaster() override;
    void OnDisconnected(DisconnectCause cause) override;
    void OnRegionsListed() override;

    void ConnectInternal(Continuation action);
    void Continue();
    Routine PingRegions();

    IUI* m_ui = nullptr;
    IProfile* m_profile = nullptr;
    ISceneManager* m_sceneManager = nullptr;
    ILogger* m_logger = nullptr;

    Continuation m_afterConnectAction;
    RoutineHandle m_pingRefresh;
    RoutineHandle m_regionPing;
    ConnectionProtocol m_protocol = ConnectionProtocol::Udp;
    bool m_isRegionPinging = false;
    int m_tryCount = 0;  ///< Since the last connection or disconnect that was asked for.
};

}  // namespace Orv

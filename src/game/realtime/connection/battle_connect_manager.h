/*
 * Keeps the connection state, the pause count and the master role of a battle in one object. The
 * room client's callbacks change the state, and `InBattle` and later callbacks read it. `Inject`
 * has to run before the first frame, since the subscriptions made there use the injected pointers.
 */
#pragma once

#include "game/contracts/realtime/i_connector.h"
#include "game/foundation/bus/pun_sender_base.h"

namespace Engine {
class Window;
}

namespace Orv {

struct ServerOptions;

class IBattleController;
class IBattleServer;
class IBattleStatistics;
class ILogger;
class IMatchMaker;
class IProfile;
class ISceneManager;
class IUI;
class MasterChooserByScore;
class PlayerController;

/// How far the connection of a battle has come.
ENUM(CatcherState, Sleep, InBattle, InRoom, Connected, CannotConnect, WaitingMasterResponse, ForcedDisconnect);

/// Turns what happens to the connection during a battle into the game's own events, and settles who is master.
class BattleConnectManager final : public PunSenderBase, public IConnector, public virtual ISubscriber {
public:
    void Inject(Container& services) override;
    void Reaction(Message message, const Parameters& parameters) override;

    bool InBattle() const override { return m_state == CatcherState::InBattle; }
    // Runs the callback in place of the usual exit to the hangar; an empty one leaves the exit to
    // the battle controller.
    void ForcedDisconnect(const std::function<void()>& afterDisconnectCallback) override;

    /// On the master: hands the role to a newcomer whose device scores higher.
    void CheckOnSwitch(PlayerController& newcomer);

private:
    void OnFirstFrame() override;
    void OnDestroyed() override;
    void OnApplicationPause(bool isPaused);

    void OnConnected() override;
    void OnJoinedLobby() override;
    void OnRoomListChanged(std::span<const RoomInfo> rooms) override;
    void OnCreatedRoom() override;
    void OnJoinedRoom() override;
    void OnJoinRoomFailed(EntryRefusal refusal) override;
    void OnPlayerLeft(const RoomPlayer& player) override;
    void OnDisconnected(DisconnectCause cause) override;

    void ReportTroubleDisconnect();
    void RecordFailure(DisconnectCause cause);
    void ToHangar(const std::string& cause);

    void OnMasterSwitched(const RoomPlayer& master) override;
    void TakeMaster(int previousMaster);
    void GiveMaster(const RoomPlayer& player);
    // Waits for the newcomer to get a team, so it takes a handle, which can go empty in the
    // meantime.
    Routine SetMaster(Handle<PlayerController> newcomer);
    // `wasHandedHere` is true when the role came to this client, even if it is passed on at once,
    // false when another client took it, and empty when this client gives it to a newcomer.
    void AnnounceMaster(const std::string& label, std::optional<bool> wasHandedHere);

    IUI* m_ui = nullptr;
    ISceneManager* m_sceneManager = nullptr;
    IMatchMaker* m_matchMaker = nullptr;
    IProfile* m_profile = nullptr;
    IBattleController* m_battleController = nullptr;
    IBattleServer* m_battleServer = nullptr;
    IBattleStatistics* m_battleStatistics = nullptr;
    MasterChooserByScore* m_chooserMaster = nullptr;
    ILogger* m_logger = nullptr;
    Engine::Window* m_window = nullptr;

    CatcherState m_state = CatcherState::Sleep;
    // Set as the role is given away and cleared when it is taken, so a second newcomer does not
    // start another handover in between.
    bool m_hasGivenMaster = false;
    float m_lastTimeSwitched = 0;  ///< Game time.
    int m_pausesCount = 0;
    double m_lastPausedAt = 0;  ///< Real seconds.
    const ServerOptions* m_serverOptions = nullptr;
};

}  // namespace Orv

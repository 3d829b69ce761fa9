#pragma once

#include "engine/rooms/room_listener.h"
#include "game/contracts/battle/i_game_manager.h"
#include "game/foundation/bus/mono_sender_base.h"

namespace Engine {
class World;
}  // namespace Engine

namespace Orv {

struct ServerOptions;

class ILogger;
class IMainData;
class IMatchMaker;
class IPlayerListInfo;
class IProfile;
class ISceneManager;
class IStatistics;
class IUI;
struct SpawnOrder;

/// Enters the room once a battle map has loaded, reports the start to the game server, and carries the spawn orders. It lives
/// as long as the game, so it takes the services of a battle from the active scene when it needs them.
class GameManager final : public MonoSenderBase, public IGameManager, public RoomListener {
public:
    void Inject(Container& services) override;
    void Reaction(Message message, const Parameters& parameters) override;

    double TimeInRoom() const override { return m_timeInRoom; }
    bool BattleOptionsReceived() const override { return m_battleOptionsReceived; }
    void SetBattleOptionsReceived(bool isReceived) override { m_battleOptionsReceived = isReceived; }

    void SetMainVehicle(IUnitBattle& unit) override;
    void CreateVehicle(const UnitData& unitData, int team, int spawnPoint) override;
    void CreateBotVehicle(const UnitData& unitData, const Vec3& position, const Quat& rotation, BotBehaviours behaviour) override;

private:
    void OnFirstFrame() override;
    void OnJoinedLobby() override;
    void OnRoomListChanged(std::span<const RoomInfo> rooms) override;
    void OnJoinRoomFailed(EntryRefusal refusal) override;
    void OnCreateRoomFailed(EntryRefusal refusal) override;
    void OnJoinedRoom() override;
    void OnRoomEvent(const RoomEvent& event) override;

    void Init();
    void JoinInBattleRoom();
    void GiveUp();
    Routine OwnFirstSpawn();
    Routine JoinOnceListed();
    /// Joins the room that another player has just created for the same battle once it opens, else creates one after all.
    Routine AwaitOpeningRoom();
    void StartBattleReport(bool roomWasFulled);
    void OnStartAnswered(bool isAccepted);
    void ShowOpeningView();
    /// The services of the battle that is under way: the active scene's, or else the project's.
    Container& BattleServices() const;

    ISceneManager* m_sceneManager = nullptr;
    World* m_world = nullptr;
    Container* m_services = nullptr;  ///< The project's, which outlive every battle.
    IMainData* m_mainData = nullptr;
    IPlayerListInfo* m_playerListInfo = nullptr;
    IStatistics* m_statistics = nullptr;
    IMatchMaker* m_matchMaker = nullptr;
    IProfile* m_profile = nullptr;
    IUI* m_ui = nullptr;
    ILogger* m_logger = nullptr;

    int m_mapId = 0;
    double m_timeInRoom = -1;  ///< Seconds of the room service's clock at which the room was entered; -1 outside one.
    bool m_isRoomCreator = false;
    bool m_battleOptionsReceived = false;
    RoutineHandle m_ownFirstSpawnRoutine;
    RoutineHandle m_awaitRoomRoutine;
    const ServerOptions* m_serverOptions = nullptr;
};

}  // namespace Orv

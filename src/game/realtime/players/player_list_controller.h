#pragma once

#include <optional>

#include "game/contracts/battle/unit_data.h"
#include "game/contracts/realtime/i_player_list_controller.h"
#include "game/foundation/bus/pun_sender_base.h"

namespace Engine {
class Asset;
}  // namespace Engine

namespace Orv {

class IBattleController;
class IBotDispatcher;
class IGameController;
class IGameManager;
class ILogger;
class IMainData;
class IPlayerListInfo;
class IProfile;
class ISocialSettings;
class ISpawnPoints;
class IStatistics;
class ITeamManager;
class IUI;
struct PlayerTeamChanged;
struct TeamChoice;

/// Keeps the room's players on every client. On the master it also deals them into teams and starts the battle.
class PlayerListController final : public PunSenderBase, public IPlayerListController {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void Reaction(Message message, const Parameters& parameters) override;
    Orv::StaticType StaticType() const override { return Orv::StaticType::PlayerListController; }

    bool RoomClose() const override { return m_roomClose; }
    bool BattleStarted() const override { return m_battleStarted; }
    const SharedPlayer& Me() const override { return m_me; }
    int MyKiller() const override { return m_myKillerID; }
    const std::shared_ptr<Asset>& MapZones() const override { return m_mapZones; }

    const PlayerList& Players() const override;
    const TeamLists& GetTeams() const override;
    SharedPlayer GetPlayer(int id) const override;
    PlayerController* GetPlayerController(int id) const override;
    bool AreFriends(int first, int second) const override;
    bool AreClanmates(int first, int second) const;

    void AddPlayer(PlayerController& player) override;
    void RemovePlayer(int id) override;
    void ChooseUnit(int unitId) override;
    void RefreshMyStat() override;
    void OnBecameMaster() override;
    /// Tells the game server and this client why the player drops out.
    void DisconnectFor(const std::string& cause);

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;
    void OnJoinedRoom() override;
    void NoteKill(const Parameters& kill);

    // Teams.
    TeamChoice ChooseTeam(const PlayerData& newcomer) const;
    void Assign(const PlayerData& player, int oldTeam, const TeamChoice& choice);
    /// Reserves a spawn point, and tells the others unless the player is a bot, whose stream does that.
    void ChangeTeam(const PlayerData& player, int newTeam, int oldTeam);
    void OnPlayerTeamChanged(const PlayerTeamChanged& change);
    Routine CheckOnTeamBalance();

    // The start of the battle.
    void SubscribeToStart();
    void StartReadinessLoop();
    Routine CheckPlayersOnReadiness();
    Routine CheckPlayersOnUnitSpawned();
    Routine StartTutorialBattle();
    bool IsEverybodyReady() const;
    void OnUnitSelected(int playerId, int unitId);
    void OnStartUnitsSpawn();
    void SpawnUnit();

    std::string m_playerPrefabName;
    std::shared_ptr<Asset> m_mapZones;

    IProfile* m_profile = nullptr;
    IStatistics* m_statistics = nullptr;
    IMainData* m_mainData = nullptr;
    ISocialSettings* m_socialSettings = nullptr;
    IUI* m_ui = nullptr;
    IPlayerListInfo* m_playerListInfo = nullptr;
    IGameManager* m_gameManager = nullptr;
    IGameController* m_gameController = nullptr;
    IBattleController* m_battleController = nullptr;
    ITeamManager* m_teamManager = nullptr;
    ISpawnPoints* m_spawnPoints = nullptr;
    IBotDispatcher* m_bots = nullptr;
    ILogger* m_logger = nullptr;

    OrderedMap<int, Handle<PlayerController>> m_controllers;  ///< By player id.
    SharedPlayer m_me;
    std::optional<UnitData> m_myUnitData;
    int m_myKillerID = -1;
    bool m_tutorCompleted = false;
    bool m_roomClose = false;
    bool m_waitForBattleStart = false;  ///< The readiness loop has been started.
    bool m_isSpawnDue = false;          ///< The master has ordered the first spawn.
    bool m_hasSpawned = false;
    bool m_battleStarted = false;
};

}  // namespace Orv

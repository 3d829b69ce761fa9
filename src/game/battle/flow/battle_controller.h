/*
 * Holds the state of one battle on this client: units by player id, clocks, active abilities and
 * the flags that tell how it ended. The services are plain pointers that Inject fills and the
 * methods use without null checks, so Inject has to run before OnCreated and the handlers. Units,
 * master and abilities are held through handles, which are tested before use.
 */
#pragma once

#include "game/contracts/battle/i_battle_controller.h"
#include "game/foundation/bus/mono_sender_base.h"

namespace Orv {

class IBattleServer;
class IBattleStatistics;
class IConnector;
class IGameController;
class ILogger;
class IMainData;
class IPlayerListInfo;
class IProfile;
class ISceneManager;
class IStatistics;
struct ShellHitInfo;

/// Registers the units, counts the battle's time, turns the local player's hits into statistics, and ends the battle on this
/// client.
class BattleController final : public MonoSenderBase, public IBattleController {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void Reaction(Message message, const Parameters& parameters) override;

    LayerMask HitMask() const override { return m_hitMask; }
    LayerMask EnemyMask() const override { return m_enemyMask; }
    LayerMask TerrainLayerMask() const override { return m_terrainMask; }

    const OrderedMap<int, Handle<IUnitBehaviour>>& Units() const override { return m_units; }
    IUnitBehaviour* GetUnitByPlayerID(int playerId) const override;
    std::vector<Handle<IUnitBehaviour>> GetUnitsByTeam(int team) const override;
    void AddUnit(int playerID, IUnitBehaviour& unit) override;
    IUnitBehaviour* CurrentUnit() const override { return m_myVehicle.Get(); }
    void SetMainVehicle(IUnitBehaviour& unit) override;
    PlayerStats& GameStat() override { return m_gameStat; }

    // Spectators count as being in battle, so the clocks and abilities go on after the own tank is
    // lost.
    bool PlayerInBattle() const override { return m_playerInBattle || m_spectatorMode; }
    bool SpectatorMode() const override { return m_spectatorMode; }

    int TimeRemaining() const override;
    float TimeInBattleLocal() const override { return m_timeInBattleLocal; }
    float TimeInBattlePhoton() const override;
    float TimeAfterStartBattlePhoton() const override;
    int TimeToCloseRoom() const override;
    void RegisterMaster(IMaster* master) override;

    void AddActiveAbility(IConsumableBattle& consumable) override;
    void RemoveActiveAbility(IConsumableBattle& consumable) override;

    void EndBattle(EndBattleCause cause, bool layoutRequest) override;
    void ExitToHangarAfterDisconnect() override;
    // Meaningful only after EndBattle: it is false before that, and afterwards only for a lost
    // connection.
    bool NormalDisconnect() const override { return m_normalDisconnect; }
    bool IsEnoughPlayers() const override { return m_isEnoughPlayers; }

    /// Logs all that is known of the room.
    void ShowRoomInfo() const;

private:
    void OnCreated() override;
    void OnFrame() override;

    void CountTime();
    void RunAbilities();
    void RemoveUnit(const IUnitBehaviour& unit);
    void ForgetPlayer(int playerId);
    void OnMainTankAppeared();
    void OnTroubleDisconnect();
    void AnnounceOwnResult(bool layoutRequest);

    void OnUnitTakesDamage(const ShellHitInfo& hit);
    void OnUnitKilled(const ShellHitInfo& hit);

    LayerMask m_hitMask;
    LayerMask m_enemyMask;
    LayerMask m_terrainMask;

    Container* m_services = nullptr;
    IMainData* m_mainData = nullptr;
    IPlayerListInfo* m_playerListInfo = nullptr;
    IProfile* m_profile = nullptr;
    ISceneManager* m_sceneManager = nullptr;
    IStatistics* m_statistics = nullptr;
    IBattleStatistics* m_battleStatistics = nullptr;
    IBattleServer* m_battleServer = nullptr;
    IConnector* m_connector = nullptr;
    IGameController* m_gameController = nullptr;
    ILogger* m_logger = nullptr;

    // Keyed by player id. A dead unit can stay listed until UnitBattleDestroyed arrives for it.
    OrderedMap<int, Handle<IUnitBehaviour>> m_units;
    Handle<IUnitBehaviour> m_myVehicle;
    // Empty until RegisterMaster; without it OnFrame checks no timeout and runs no abilities.
    Handle<IMaster> m_master;
    PlayerStats m_gameStat;
    std::vector<Handle<IConsumableBattle>> m_activeAbilities;

    // kInfinity means a battle without a time limit.
    float m_battleDuration = kInfinity;  ///< Seconds, like the three below.
    float m_timeInBattleLocal = 0;       ///< Seconds.
    float m_timeInBattlePhoton = 0;      ///< Seconds.
    // The service time up to which m_timeInBattlePhoton has been counted; empty until the first
    // CountTime.
    std::optional<double> m_previousPhotonTime;

    // True from the main tank's appearance until its kill or the end of the battle.
    bool m_playerInBattle = false;
    bool m_spectatorMode = false;
    bool m_normalDisconnect = false;
    // Becomes true only on a trouble disconnect.
    bool m_isEnoughPlayers = false;
};

}  // namespace Orv

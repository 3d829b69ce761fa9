#pragma once

#include "engine/catalog/load_handle.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "game/bots/roster/bot_outfitter.h"
#include "game/bots/roster/bot_unit_pool.h"
#include "game/contracts/bots/bot_names.h"
#include "game/contracts/bots/i_bot_dispatcher.h"

namespace Engine {
class Physics;
class World;
}  // namespace Engine

namespace Orv {

struct ServerOptions;

class IBattleController;
class IBattleServer;
class IBattleStatistics;
class IGameManager;
class ILogger;
class IMatchMaker;
class IPlayerListController;
class IProfile;
class ISpawnPoints;
struct PlayerDetails;

/// The roster of a battle's bots. On the master it fills the room with them and spawns their units.
class BotDispatcher final : public Component, public IBotDispatcher {
public:
    static constexpr int kDefaultBotId = 900;

    static bool IsBotId(int playerId) { return playerId >= kDefaultBotId; }
    static LayerMask BotsCommonMask() { return LayerMask::Of({"Bot1", "Bot2"}); }
    /// The room's matchmaking group.
    static int RoomLevel();

    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void Reaction(Message message, const Parameters& parameters) override;

    bool BotsIsSpawned() const override { return m_botsIsSpawned; }
    void OnMasterSwitched(bool hasCreatedRoom) override;
    SoldierController& AddBotController(SceneObject& body, BotBehaviours behaviour) override;

    /// Null outside a room, and when the bot's object cannot be made.
    BotController* CreateBot(BotBehaviours behaviour);
    /// Every bot of the room, in the order they joined.
    std::vector<BotController*> AllBots() const;
    BotController* GetBot(int playerId) const { return m_allBots.ValueOr(playerId, nullptr).Get(); }
    /// Takes the bot out of the room, for everybody.
    void RemoveBot(BotController& bot);
    /// Sends the bot's unit to every client.
    void SpawnBotUnit(BotController& bot, IUnitBattle& unit);
    BotBehaviours SelectRandomBotType() const;
    /// One above the largest id of the players and bots in the room, and at least the first bot's.
    int NextBotId() const;
    BotUnitPool& UnitPool() { return *m_unitPool; }

    /// Keeps the two epicentres up to date for as long as it runs.
    Routine FindTeamsEpicenters();
    Vec3 FriendsEpicenter() const { return m_friendsEpicenter; }
    Vec3 EnemiesEpicenter() const { return m_enemiesEpicenter; }

private:
    /// Every bot whose object is in the scene, listed or not yet.
    std::vector<BotController*> BotsInRoom() const;
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;

    void CheckOnStart();
    Routine CheckIfBotsRequired();
    /// The line that closes a check: the room's size, its bots and how many the check planned.
    void LogSpawned(std::string_view lead, int planned) const;
    int PlayerCount() const;
    int CountMissingBots() const;
    void CreateNextBot();
    PlayerDetails MakeUpPlayer();
    /// Spawns those that have no unit yet; a spawn that is under way starts again.
    void StartSpawning();
    Routine SpawnUnits();
    void PreloadBots();
    Routine Preload(int entityId);
    std::vector<Vec3> PositionsOfSide(bool friends) const;
    void MoveEpicenter(Vec3& epicenter, const std::vector<Vec3>& positions) const;

    bool m_enable = true;
    bool m_botTest = false;  ///< Every check makes the test's number of bots, of the test's behaviour.
    int m_botsTestQuantity = 0;
    BotBehaviours m_testBotBehavior = BotBehaviours::Agressor;
    float m_botSpawningInterval = 1;  ///< The most seconds before each new bot.
    std::vector<UnitsForBotsScenario> m_unitClassesScenarios;

    IMainData* m_mainData = nullptr;
    IProfile* m_profile = nullptr;
    IBattleServer* m_battleServer = nullptr;
    IBattleStatistics* m_battleStatistics = nullptr;
    IBattleController* m_battleController = nullptr;
    Physics* m_physics = nullptr;
    World* m_world = nullptr;
    IPlayerListController* m_playerList = nullptr;
    IGameManager* m_gameManager = nullptr;
    IMatchMaker* m_matchMaker = nullptr;
    ISpawnPoints* m_spawnPoints = nullptr;
    ILogger* m_logger = nullptr;

    OrderedMap<int, Handle<BotController>> m_allBots;
    std::optional<BotUnitPool> m_unitPool;
    std::optional<BotOutfitter> m_outfitter;
    std::optional<BotNames> m_spareNames;  ///< For when the server has given none.
    std::vector<LoadHandle> m_preloads;
    RoutineHandle m_spawning;   ///< The bots' way onto the field.
    bool m_isSpawnDue = false;  ///< The order to spawn has been given.
    bool m_isRoomClosed = false;
    bool m_waitingForBotsInProgress = false;
    bool m_botsIsSpawned = false;
    bool m_battleStarted = false;
    Vec3 m_friendsEpicenter{0};  ///< World space, metres.
    Vec3 m_enemiesEpicenter{0};  ///< World space, metres.
    const ServerOptions* m_serverOptions = nullptr;
};

}  // namespace Orv

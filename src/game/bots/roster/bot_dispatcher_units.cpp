/*
 * Puts the bots' units on the field and works out where the two sides stand. On the master,
 * SpawnUnits walks the roster with a pause before each bot and sends those without a unit to
 * battle, while SpawnBotUnit turns a bot and its chosen unit into vehicle data placed at a spawn
 * point. Preloading loads unit and weapon configs, then their prefabs, and holds the handles in
 * m_preloads. The epicentre routine runs apart from this and rereads the battle's units on a
 * timer.
 */
#include "engine/physics/physics.h"
#include "engine/rooms/room_client.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "game/bots/roster/bot_controller.h"
#include "game/bots/roster/bot_dispatcher.h"
#include "game/bots/soldier_ai/soldier_bot_controller.h"
#include "game/contracts/battle/i_battle_controller.h"
#include "game/contracts/battle/i_game_manager.h"
#include "game/contracts/battle/i_spawn_points.h"
#include "game/contracts/profile/i_unit.h"
#include "game/contracts/realtime/i_player_list_controller.h"
#include "game/foundation/logging/i_logger.h"
#include "game/game_data/entities/entity_configs.h"
#include "game/server_link/assets/asset_manager.h"

namespace Orv {
namespace {

using AssetManagment::AssetManager;

constexpr float kSpawnPause = 0.5f;      ///< Seconds.
constexpr float kEpicenterInterval = 5;  ///< Seconds.
constexpr float kProbeHeight = 10;       ///< Metres.

}  // namespace

void BotDispatcher::StartSpawning() {
    // Stopping the earlier run first keeps two loops from walking the roster at once. The new run
    // passes over bots whose unit is already in the battle.
    m_spawning.Stop();
    m_spawning = Start(SpawnUnits());
}

Routine BotDispatcher::SpawnUnits() {
    if (!Rooms().IsMaster()) co_return;
    // The last master may have made one more as its role moved here, and its creation came after the move.
    for (BotController* bot : BotsInRoom()) m_allBots.TryAdd(bot->ID(), bot);
    m_logger->Log("Старт спавна техники ботов. {}", m_allBots.size());
    for (const Handle<BotController>& bot : m_allBots.Values()) {
        co_await Seconds(kSpawnPause);
        // The master role may have moved during the pause, so it is checked again after every
        // wait.
        if (!Rooms().IsMaster()) co_return;
        if (bot && !m_battleController->Units().Contains(bot->ID())) bot->ToBattle(false);
    }
}

void BotDispatcher::SpawnBotUnit(BotController& bot, IUnitBattle& unit) {
    m_logger->Verbose("Spawn bot's unit: {}", bot.Name());
    const SceneObject& point = m_spawnPoints->GetPoint(bot.Team(), bot.ID(), bot.ReservedSpawnPoint());
    m_gameManager->CreateBotVehicle(m_outfitter->CreateUnitData(bot, unit), point.Position(), point.Rotation(),
                                    bot.BotBehaviour());
}

SoldierController& BotDispatcher::AddBotController(SceneObject& body, BotBehaviours) {
    return body.AddComponent<SoldierBotController>();
}

void BotDispatcher::PreloadBots() {
    for (const IUnitBattle* unit : m_unitPool->GetAccessiblesBotUnits(RoomLevel())) Start(Preload(unit->ID()));
    const std::span<const int> weapons[] = {BotOutfitter::kMainForBots, BotOutfitter::kSecondaryForBots,
                                            BotOutfitter::kKnifeForBots};
    for (const int id : weapons | std::views::join) Start(Preload(id));
}

Routine BotDispatcher::Preload(int entityId) {
    const auto config = AssetManager::LoadAsync<EntityConfigBase>(entityId);
    m_preloads.push_back(config);
    co_await config;
    // The prefab's reference is stored in the config, so this load can only start once the first
    // has ended, and not at all without a result.
    if (config.Result()) m_preloads.push_back(AssetManager::LoadAsync<Template>(config.Result()->BattlePrefabReference()));
}

Routine BotDispatcher::FindTeamsEpicenters() {
    for (;;) {
        MoveEpicenter(m_friendsEpicenter, PositionsOfSide(true));
        MoveEpicenter(m_enemiesEpicenter, PositionsOfSide(false));
        co_await Seconds(kEpicenterInterval);
    }
}

std::vector<Vec3> BotDispatcher::PositionsOfSide(bool friends) const {
    std::vector<Vec3> positions;
    // A lone unit says nothing about both sides, so the spawn points of the teams stand in for
    // positions.
    if (m_battleController->Units().size() == 1) {
        const int myTeam = m_playerList->Me()->Team();
        for (const auto& point : m_spawnPoints->Points().at(friends ? myTeam : OtherTeam(myTeam)))
            positions.push_back(point->Position());
        return positions;
    }
    for (const auto& [id, unit] : m_battleController->Units()) {
        if (unit && !unit->IsDead() && unit->IsMainsFriend() == friends) positions.push_back(unit->Transform().Position());
    }
    return positions;
}

void BotDispatcher::MoveEpicenter(Vec3& epicenter, const std::vector<Vec3>& positions) const {
    // Without positions the epicentre keeps its last value, which also avoids a division by zero.
    if (positions.empty()) return;
    epicenter = std::accumulate(positions.begin(), positions.end(), Vec3(0)) / static_cast<float>(positions.size());
    // Units at heights 2 and 4 average to 3, so the ray starts at 13 and falls to the terrain.
    // Without a hit the height becomes 0.
    const auto ground =
        m_physics->Raycast({epicenter + kUp * kProbeHeight, -kUp}, kInfinity, m_battleController->TerrainLayerMask());
    epicenter.y = ground ? ground->point.y : 0;
}

}  // namespace Orv

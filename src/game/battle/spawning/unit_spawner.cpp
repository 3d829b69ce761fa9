/*
 * Builds a battle unit from a spawn order. SpawnUnit checks the order and starts Build, which
 * loads what the unit needs over several frames and waits for its player to be known; Assemble
 * then puts the unit together in one go. Skeletons are reused: a unit's death parks its skeleton
 * in a pool, and TakeSkeleton draws on that pool before it creates a new one.
 */
#include "game/battle/spawning/unit_spawner.h"

#include "engine/inject/container.h"
#include "engine/rooms/network_view.h"
#include "engine/rooms/room_client.h"
#include "engine/scene/template.h"
#include "game/battle/notices/killstreaks_system.h"
#include "game/combat/buffs/buff_factory.h"
#include "game/combat/buffs/i_buff_controller.h"
#include "game/contracts/battle/i_game_manager.h"
#include "game/contracts/bots/i_bot_dispatcher.h"
#include "game/contracts/effects/i_global_sound_system.h"
#include "game/contracts/game_data/i_game_data.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/profile/i_unit.h"
#include "game/contracts/realtime/i_player_list_controller.h"
#include "game/foundation/logging/i_logger.h"
#include "game/game_data/entities/entity_configs.h"
#include "game/server_link/assets/asset_manager.h"
#include "game/soldiers/assets/soldier_preloader.h"
#include "game/soldiers/input/unit_aim_helper.h"
#include "game/soldiers/input/unit_auto_fire.h"
#include "game/soldiers/sync/network_sync.h"
#include "game/soldiers/unit/soldier_player_controller.h"
#include "game/soldiers/unit/unit_ragdoll_system.h"

namespace Orv {
namespace {

constexpr int kRagdolls = 10;
constexpr int kSpawnProtectionBuff = 302;
const Vec3 kParkingPlace{-900};  ///< Metres.

bool IsOwn(const SpawnOrder& order) {
    return !order.botBehaviour && order.unit.playerId == Rooms().LocalActor();
}

}  // namespace

void UnitSpawner::Inject(Container& services) {
    m_serverOptions = &services.Get<ServerOptions>();
    m_services = &services;
    services.Fill(m_gameManager, m_mainData, m_playerListController, m_buffFactory);
    // Bots are optional: this may be null, and SpawnUnit then drops the orders for bots.
    m_bots = services.TryGet<IBotDispatcher>();
    m_logger = &services.Get<ILogger>("battle");
}

void UnitSpawner::OnCreated() {
    m_ragdolls = std::make_shared<UnitRagdollSystem>(m_services->TryGet<IGlobalSoundSystem>());
    m_ragdolls->InitializeAsync(kRagdolls);
}

void UnitSpawner::OnDestroyed() {
    m_ragdolls->Dispose();
}

void UnitSpawner::SpawnUnit(SpawnOrder order) {
    // Filled in from the local data by unit id. NameOf dereferences it, so it has to be set before
    // Build starts.
    order.unit.unitBattle = m_mainData->GetUnitHangar(order.unit.unitId);
    if (!order.unit.unitBattle || (order.botBehaviour && !m_bots))
        return m_logger->Warning("Dropped the spawn of player {}: there is no such unit", order.unit.playerId);
    Start(Build(std::move(order)));
}

// Takes the order by value, because the routine outlives the call that started it and needs its
// own copy across the waits.
Routine UnitSpawner::Build(SpawnOrder order) {
    m_logger->Log("{}: Load unit model async {}", NameOf(order), order.unit.unitId);
    auto load = AssetManagment::AssetManager::LoadAsync<UnitConfig>(order.unit.unitId);
    co_await load;
    // The shared pointer is taken before the load is released and keeps the configuration alive
    // through the waits that follow.
    const std::shared_ptr<UnitConfig> config = load.Result();
    load.Release();
    if (!config) co_return m_logger->Error("{}: the unit's configuration cannot be loaded", NameOf(order));

    const auto preloader = m_services->Make<SoldierPreloader>();
    co_await preloader->PreloadAsync(order.unit);
    // A late joiner gets the order before the stream that tells it of the unit's player.
    const auto player = [this, id = order.unit.playerId] { return m_playerListController->GetPlayer(id); };
    co_await Until([player] { return player() != nullptr; });
    // The room or the player may have gone during the waits, so both are checked again just before
    // anything is created.
    if (Rooms().InRoom() && !player()->IsLeave()) Assemble(order, *config, preloader);
}

// Gives "3_X" for player 3 with a unit named X, and "Bot_3_X_1 (bot)" for a bot with that id in
// team 1. The team reads -1 while the player is still unknown, as can happen in Build's first log
// line.
std::string UnitSpawner::NameOf(const SpawnOrder& order) const {
    std::string name = fmt::format("{}_{}", order.unit.playerId, order.unit.unitBattle->Name());
    if (!order.botBehaviour) return name;
    const SharedPlayer player = m_playerListController->GetPlayer(order.unit.playerId);
    return fmt::format("Bot_{}_{} (bot)", name, player ? player->Team() : -1);
}

void UnitSpawner::Assemble(const SpawnOrder& order, const UnitConfig& config, std::shared_ptr<SoldierPreloader> preloader) {
    // Only the turn about the vertical axis is kept, so the unit starts upright whatever the
    // order's rotation.
    SceneObject& body = Instantiate(config.BattlePrefabReference(), {order.position, Euler(0, EulerAngles(order.rotation).y, 0)});
    body.SetName("Unit_" + NameOf(order));
    SceneObject& skeleton = TakeSkeleton(config, body);
    body.GetComponent<NetworkView>()->SetViewId(order.viewId);

    SoldierController& unit = AddController(body, order);
    unit.Initialize(std::move(preloader), order.unit);
    body.GetComponent<NetworkSync>()->Init(unit);
    m_ragdolls->AddUnitObserver(unit);
    if (IsOwn(order)) EquipLocalUnit(unit);
    AddSpawnBuffs(unit);
    unit.OnUnitDeath.Subscribe(*this, [this, parked = Handle(skeleton)](SoldierController&) { ParkSkeleton(*parked); });
}

SoldierController& UnitSpawner::AddController(SceneObject& body, const SpawnOrder& order) {
    // SpawnUnit has already made sure that m_bots exists for a bot's order.
    if (order.botBehaviour) return m_bots->AddBotController(body, *order.botBehaviour);
    if (IsOwn(order)) return body.AddComponent<SoldierPlayerController>();
    return body.AddComponent<SoldierController>();
}

void UnitSpawner::EquipLocalUnit(SoldierController& unit) {
    unit.Owner().AddComponent<UnitAutoFire>().Initialize(unit);
    unit.Owner().AddComponent<UnitAimHelper>().Initialize(unit);
    // Each new local unit gets its own component, and so its streak counts start from zero.
    unit.Owner().AddComponent<KillstreaksSystem>();
    Start(SendEventRoutine(unit));
}

// Spawn protection goes to every unit, the beginner buffs only to those marked as newbie.
void UnitSpawner::AddSpawnBuffs(SoldierController& unit) const {
    unit.ApplySpawnBuffs();
    unit.BuffController()->AddBuff(m_buffFactory->CreateBuff(nullptr, kSpawnProtectionBuff, 0));
    if (!unit.Data().newbie) return;
    for (const int id : m_serverOptions->beginnerBuffs)
        unit.BuffController()->AddBuff(m_buffFactory->CreateBuff(nullptr, id, 0, false));
}

// The wait lets Assemble finish the buffs and the death subscription before others hear of the
// unit. By then the unit may be destroyed or dead, hence the handle and the second look.
Routine UnitSpawner::SendEventRoutine(Handle<SoldierController> unit) {
    co_await EndOfFrame();
    if (unit && !unit->IsDead()) m_gameManager->Event(Message::UnitBattleCreated, {*unit});
}

SceneObject& UnitSpawner::TakeSkeleton(const UnitConfig& config, SceneObject& body) {
    // The configuration matters only when the pool is empty; otherwise the skeleton that was
    // parked first is used, whichever unit it came from.
    if (m_skilletPool.empty()) return Instantiate(config.SkilletReference(), body);
    SceneObject& skeleton = *m_skilletPool.front();
    m_skilletPool.pop_front();
    skeleton.SetParent(&body);
    // The pose is set while the skeleton is still inactive, so it does not show up at the parking
    // place.
    skeleton.SetPose(body.Position(), body.Rotation());
    skeleton.SetActive(true);
    return skeleton;
}

void UnitSpawner::ParkSkeleton(SceneObject& skeleton) {
    skeleton.SetActive(false);
    // Moving it under the spawner detaches it from the dead unit's body, so it is not destroyed
    // along with that body.
    skeleton.SetParent(&Owner());
    skeleton.SetPosition(kParkingPlace);
    m_skilletPool.emplace_back(skeleton);
}

}  // namespace Orv

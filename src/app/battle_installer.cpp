/*
 * Fills a battle's container: it settles which class, template, asset or placed component answers
 * for each type that the battle's code asks for. `InstallBindings` hands the same container to one
 * group of bindings after another. Most of the choices are fixed here, but three depend on the
 * battle: the spawn points that fit its game mode, the influence points that its map may have, and
 * the way bots get their consumables. Where several bindings share an interface, string ids tell
 * them apart, and a taker has to ask with the same id.
 */
#include "app/battle_installer.h"

#include "engine/assets/fields.h"
#include "engine/inject/container.h"
#include "game/battle/flow/closing_scene_notifier.h"
#include "game/battle/flow/game_controller.h"
#include "game/battle/flow/unit_select_controller.h"
#include "game/battle/notices/killstreaks_system.h"
#include "game/battle/spawning/spawn_points.h"
#include "game/battle/statistics/battle_tasks_manager.h"
#include "game/battle/teams/team_manager.h"
#include "game/bots/conditions/bot_conditions.h"
#include "game/bots/map/bot_ai_manager.h"
#include "game/bots/map/influence_points.h"
#include "game/bots/roster/bot_chooser_consumables.h"
#include "game/bots/roster/bot_chooser_unit.h"
#include "game/bots/roster/bot_dispatcher.h"
#include "game/bots/vehicle/attack_tactics.h"
#include "game/bots/vehicle/bot_settings.h"
#include "game/clans/clan_visual_settings.h"
#include "game/combat/aiming/battle_data_container.h"
#include "game/combat/buffs/buff_dispatcher.h"
#include "game/combat/buffs/impact_changers.h"
#include "game/combat/hits/i_colliders_container.h"
#include "game/combat/hits/shell_hit_dispatcher.h"
#include "game/combat/placeables/checker_areas_of_consumables.h"
#include "game/combat/placeables/placeable_consumable.h"
#include "game/combat/placeables/placeable_consumable_model.h"
#include "game/combat/placeables/placeable_consumable_network.h"
#include "game/combat/shells/shell_pool.h"
#include "game/combat/throwables/throwable_hit_dispatcher.h"
#include "game/combat/triggers/action_triggers.h"
#include "game/combat/triggers/time_dispatcher.h"
#include "game/combat/weapons/weapon_inertia_config.h"
#include "game/contracts/battle/destroyed_vehicles_info.h"
#include "game/contracts/battle/i_battle_event_queue.h"
#include "game/contracts/hangar/i_battle_tutorial.h"
#include "game/contracts/soldiers/i_main_camera.h"
#include "game/effects/sound/surfaces/global_sound_system.h"
#include "game/effects/trails/shoot_trail_system.h"
#include "game/server_link/http/battle_server.h"
#include "game/soldiers/input/player_input_controller.h"
#include "game/soldiers/input/unit_aim_helper.h"
#include "game/soldiers/input/unit_auto_fire.h"
#include "game/vehicles/navigation/bot_checker_obstacles.h"
#include "game/vehicles/navigation/gabarit_points.h"
#include "game/vehicles/navigation/movement_logic.h"
#include "game/vehicles/navigation/path_calculator.h"
#include "game/vehicles/navigation/path_manager.h"

namespace Orv {

using namespace Engine;

// The field has to be read before `InstallBindings` runs, since `BindBotConsumables` looks at the
// list while it binds and not later.
void BattleInstaller::Describe(Fields& fields) {
    fields.Optional("giveBotsConsumables", m_giveBotsConsumables);
}

// The first case that holds wins: the tutorial, then a list given in the scene's data, then the
// choice by weights. In a tutorial whose installer also lists two consumables, the tutorial's
// chooser is bound and the list has no effect.
void BattleInstaller::BindBotConsumables(Container& services) const {
    // This asks the container during installation, so a tutorial must be bound by then; one bound
    // later would go unnoticed and the bots would get an ordinary chooser. `TryGet` is used
    // because most battles may well have no tutorial, and null is a normal answer.
    const bool isTutorial = services.TryGet<IBattleTutorial>() != nullptr;
    Binding& chooser = services.Bind<IBotChooserConsumables>();
    if (isTutorial)
        chooser.ToNew<BotChooserConsumablesTutor>();
    else if (!m_giveBotsConsumables.empty())
        chooser.ToNew<BotChooserConsumablesTest>(m_giveBotsConsumables);
    else
        chooser.ToNew<BotChooserConsumablesByWeights>();
}

void BattleInstaller::InstallBindings(Container& services) {
    // The scene has bound the services that are placed in it.
    BindCourseOfBattle(services);
    // This group reads the container as well as filling it, through `BindBotConsumables`; keep
    // that in mind when changing the order.
    BindBots(services);
    BindSoldiers(services);
    BindTracersAndSounds(services);
    BindCombat(services);
    BindDevices(services);
    BindVehicleBots(services);
}

// Some of these services are components, some plain objects, and the event queue comes from a
// template. The template is named by a path in a string, so renaming the resource without changing
// the path here still compiles.
void BattleInstaller::BindCourseOfBattle(Container& services) {
    services.Bind<ClosingSceneNotifier>().ToNewComponent<ClosingSceneNotifier>().AtStart();
    services.Bind<IGameController>().ToNewComponent<GameController>().AtStart();
    services.Bind<IBattleServer>().ToNewComponent<Http::BattleServer>();
    services.Bind<ITeamManager>().ToNewComponent<TeamManager>();
    services.Bind<IBattleEventQueue>().ToTemplate("_BattleContext/BattleEventQueue").AtStart();
    services.Bind<IBattleTasksManager>().ToNewComponent<BattleTasksManager>().AtStart();
    services.Bind<UnitSelectController>().ToNew<UnitSelectController>();
    services.Bind<DestroyedVehiclesInfo>().ToNew<DestroyedVehiclesInfo>();
    // The installer looks through its own object and the children of it, so spawn points placed
    // elsewhere in the scene are not found.
    for (const auto& points : Owner().GetComponentsInChildren<SpawnPoints>()) {
        // With three sets of which only the second fits the mode, that one alone is bound. If none
        // fits, this loop leaves `ISpawnPoints` unbound; if two fit, both are bound, and the later
        // binding answers first.
        if (points->FitsGameMode()) services.Bind<ISpawnPoints>().ToInstance(*points);
    }
}

void BattleInstaller::BindBots(Container& services) {
    // A map without influence points is allowed: nothing is bound then, and whoever uses the
    // manager has to allow for its absence.
    if (auto* points = Owner().GetComponentInChildren<InfluencePointManager>())
        services.Bind<InfluencePointManager>().ToInstance(*points);
    // One binding names both the interface and the class, so that code asking for either is served
    // through the same binding.
    services.Bind<IBotAIManager, BotAIManager>().ToNew<BotAIManager>().AtStart();
    services.Bind<IBotDispatcher, BotDispatcher>().ToTemplate("_BattleContext/BotDispatcher").AtStart();
    services.Bind<IBotSettings>().ToTemplate("_BattleContext/BotSettings");
    // `BotSettingsNew` is a type of its own beside `IBotSettings`, so neither binding replaces the
    // other, and a change to one source of settings does not reach takers of the other.
    services.Bind<BotSettingsNew>().ToAsset<BotSettingsNew>("_BattleContext/NormalBotSettings");
    services.Bind<IBotChooserUnit>().ToNew<BotChooserUnitByRandom>();
    BindBotConsumables(services);
    // The id sets this sender apart from any other `ISender`. It is matched as text, so the
    // compiler does not notice a misspelled one.
    services.Bind<ISender>().WithId("SenderBotConditions").ToNew<SenderBase>();
    services.Bind<BotConditions>().ToNew<BotConditions>().AtStart();
    services.Bind<BotConditionsUpdater>().ToNewComponent<BotConditionsUpdater>().AtStart();
}

void BattleInstaller::BindSoldiers(Container& services) {
    services.Bind<IMainCamera>().ToTemplate("System/CameraBehaviour").AtStart();
    services.Bind<PlayerInputController>().ToTemplate("_BattleContext/PlayerInput").AtStart();
    // This and the bindings below draw on assets, so their values are changed in the data and not
    // in code.
    services.Bind<AimHelperConfig>().ToAsset<AimHelperConfig>("Entities/Weapon/AimHelperConfig");
    services.Bind<AutoFireConfig>().ToAsset<AutoFireConfig>("Entities/Weapon/AutoFireConfig");
    services.Bind<WeaponInertiaConfig>().ToAsset<WeaponInertiaConfig>("Entities/Weapon/WeaponInertiaConfig");
    services.Bind<Killstreaks>().ToAsset<Killstreaks>("Entities/UI/Killstreaks");
}

void BattleInstaller::BindTracersAndSounds(Container& services) {
    services.Bind<IShootTrailSystem>().ToTemplate("_BattleContext/ShootTrailSystem/ShootTrailSystem").AtStart();
    // Unlike the trail system above, which is bound by its interface alone, this one can also be
    // asked for by its class.
    services.Bind<IGlobalSoundSystem, GlobalSoundSystem>().ToNew<GlobalSoundSystem>().AtStart();
}

void BattleInstaller::BindCombat(Container& services) {
    services.Bind<ShellHitDispatcher>().ToNewComponent<ShellHitDispatcher>().AtStart();
    services.Bind<ThrowableHitDispatcher>().ToNewComponent<ThrowableHitDispatcher>().AtStart();
    services.Bind<IBuffDispatcher>().ToNewComponent<BuffDispatcher>().AtStart();
    services.Bind<ImpactFactory>().ToNewComponent<ImpactFactory>().AtStart();
    // These three come from templates, so what they are made of is set up in the resource at that
    // path, while the dispatchers above are components added by code.
    services.Bind<ITimeDispatcher>().ToTemplate("_BattleContext/TimeDispatcher");
    services.Bind<ITriggerSystem>().ToTemplate("_BattleContext/TriggerSystem");
    services.Bind<ICollidersContainer>().ToTemplate("_BattleContext/CollidersContainer");
    services.Bind<BattleDataContainer>().ToNew<BattleDataContainer>();
    services.Bind<ShellPoolManager>().ToNew<ShellPoolManager>();
}

void BattleInstaller::BindDevices(Container& services) {
    services.Bind<ClanVisualSettings>().ToAsset<ClanVisualSettings>("Clan/ClanVisualSettings");
    services.Bind<PlaceableConsumableNetwork>().ToNew<PlaceableConsumableNetwork>().AtStart();
    services.Bind<IClockEmplace>().WithId("ClockEmplace").ToNew<PlaceableConsumableNetwork>().AtStart();
    services.Bind<CheckerAreasOfConsumables>().ToNew<CheckerAreasOfConsumables>().AtStart();
    services.Bind<PlaceableConsumablePool>().ToNew<PlaceableConsumablePool>();
    services.Bind<PlaceableModelPools>().ToNew<PlaceableModelPools>();
    services.Bind<IUseConsumable>().ToNew<UsePlaceableConsumable>();
}

void BattleInstaller::BindVehicleBots(Container& services) {
    // All four calculators have an id and none is the default, so a taker must say which one it
    // wants. A new calculator needs an id that differs from these.
    services.Bind<IGabaritPointsCalculator>().WithId("GabaritPointsCalculatorFour").ToNew<GabaritPointsCalculatorFour>();
    services.Bind<IGabaritPointsCalculator>().WithId("GabaritPointsCalculatorSix").ToNew<GabaritPointsCalculatorSix>();
    services.Bind<IGabaritPointsCalculator>().WithId("GabaritPointsCalculatorEight").ToNew<GabaritPointsCalculatorEight>();
    services.Bind<IGabaritPointsCalculator>().WithId("GabaritPointsCalculatorByMove").ToNew<GabaritPointsCalculatorByMove>();

    services.Bind<IDispatcherStartPoints>().ToNew<DispatcherStartPoints>();
    // Transient gives every request an object of its own; without it, takers would share one
    // checker and whatever it remembers.
    services.Bind<IAttackTacticsChecker>().ToNew<AttackTacticsChecker>().Transient();
    services.Bind<IAttackTacticsChecker>().WithId("AttackTacticsCheckerFake").ToNew<AttackTacticsCheckerFake>().Transient();
    BindBotMovement(services);
    BindObstacleCheckers(services);
}

void BattleInstaller::BindBotMovement(Container& services) {
    // As with the tactics checkers, the plain request gets the working mover and the id gets the
    // fake one, each time a new object.
    services.Bind<IBotMover>().ToNew<BotMoverSimple>().Transient();
    services.Bind<IBotMover>().WithId("BotMoverFake").ToNew<BotMoverFake>().Transient();
    services.Bind<PathManager>().ToNew<PathManager>().Transient();
    // The helpers without Transient are shared by their takers, unlike the mover, the path manager
    // and the movement logic, so state kept for a single bot does not belong in them.
    services.Bind<SteeringBehaviors>().ToNew<SteeringBehaviors>();
    services.Bind<ManagerBlockNavMesh>().ToNew<ManagerBlockNavMesh>();
    services.Bind<IMovementLogic>().ToNew<LogicModule>().Transient();
    services.Bind<ICalculatorPath>().ToNew<CalculatorPath>();
    services.Bind<ICalculatorAxes>().ToNew<CalculatorAxes>();
    // One class serves two ids, and only the flag differs: true for the outer obstacle, false for
    // the obstacle itself. Swapping the flags would still compile, so keep each beside its id.
    services.Bind<ISeekerPointOnNavMesh>().WithId("SeekerPointOnNavMeshByOuterObstacle").ToNew<SeekerByObstacle>(true);
    services.Bind<ISeekerPointOnNavMesh>().WithId("SeekerPointOnNavMeshByObstacle").ToNew<SeekerByObstacle>(false);
    services.Bind<ISeekerPointOnNavMesh>().WithId("SeekerPointOnNavMeshFake").ToNew<SeekerPointOnNavMeshFake>();
    services.Bind<ISeekerPointAvoidance>().ToNew<SeekerPointAvoidance>();
}

void BattleInstaller::BindObstacleCheckers(Container& services) {
    // These three checkers are reached by id only; the one without an id is bound at the end of
    // this method.
    services.Bind<IBotCheckerObstacles>().WithId("BotCheckerObstaclesFake").ToNew<BotCheckerObstaclesFake>();
    services.Bind<IBotCheckerObstacles>().WithId("BotCheckerOutNavMesh").ToNew<BotCheckerOutNavMesh>();
    services.Bind<IBotCheckerObstacles>().WithId("BotCheckerObstaclesDynamic").ToNew<BotCheckerObstaclesDynamic>();
    // The flag follows the same pattern as for the seekers: true goes with the outer obstacle.
    services.Bind<ICheckerNavMesh>().WithId("CheckerOutNavMeshByOuterObstacle").ToNew<CheckerOutNavMesh>(true);
    services.Bind<ICheckerNavMesh>().WithId("CheckerOutNavMeshByObstacle").ToNew<CheckerOutNavMesh>(false);
    // The default behaves as the one named "CheckerOutNavMeshByObstacle" does, since both pass
    // false. Change the two together if they are to stay alike.
    services.Bind<ICheckerNavMesh>().ToNew<CheckerOutNavMesh>(false);
    // The interface without an id leads here, and so does the class itself, through the same
    // binding.
    services.Bind<BotCheckerObstaclesAvoidance, IBotCheckerObstacles>().ToNew<BotCheckerObstaclesAvoidance>().AtStart();
}

}  // namespace Orv

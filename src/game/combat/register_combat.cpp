/*
 * Enters combat's classes in the world's class registry, so that data files can refer to them, and
 * prepares its hit record for the room service. `RegisterCombat` is the single entry point; it
 * fetches the registry once and passes it through four helpers that differ only in the classes
 * they add. The code reads nothing back from the registry, so it has to run before data that names
 * these classes is loaded.
 */
#include "game/combat/register_combat.h"

#include "engine/rooms/value_codec.h"
#include "engine/scene/world.h"
#include "game/combat/aiming/aimer.h"
#include "game/combat/aiming/aiming_behaviour.h"
#include "game/combat/aiming/vehicle_marker.h"
#include "game/combat/animation_event_bridge.h"
#include "game/combat/bonus_points.h"
#include "game/combat/buffs/buff_dispatcher.h"
#include "game/combat/buffs/buff_factory.h"
#include "game/combat/buffs/impact_changers.h"
#include "game/combat/hits/colliders_container.h"
#include "game/combat/hits/hit_points_system.h"
#include "game/combat/hits/rightful_senders.h"
#include "game/combat/hits/shell_hit_dispatcher.h"
#include "game/combat/mechs/mechs.h"
#include "game/combat/mechs/turret_tower.h"
#include "game/combat/modules/weapon_laser_module.h"
#include "game/combat/modules/weapon_shop_look_point_manager.h"
#include "game/combat/modules/weapon_sight_module.h"
#include "game/combat/mounts/mount_item.h"
#include "game/combat/mounts/mount_manager.h"
#include "game/combat/placeables/placeable_consumable.h"
#include "game/combat/placeables/placeable_consumable_model.h"
#include "game/combat/shells/shell.h"
#include "game/combat/throwables/throwable_hit_dispatcher.h"
#include "game/combat/throwables/throwables.h"
#include "game/combat/triggers/action_triggers.h"
#include "game/combat/triggers/time_dispatcher.h"
#include "game/combat/triggers/ui_angler.h"
#include "game/combat/triggers/unit_death_trigger.h"
#include "game/combat/weapons/consumable_weapon.h"
#include "game/combat/weapons/modular_weapon.h"
#include "game/combat/weapons/modular_weapon_shoot_debug_drawer.h"
#include "game/combat/weapons/weapon_assembler.h"
#include "game/combat/zones/crit_zone_controller.h"
#include "game/combat/zones/damage_zone_controller.h"

namespace Orv {

namespace {

// Buffs are registered here too, through their factory, their dispatcher and `ImpactFactory`. The
// impacts of placed devices are absent because `RegisteredImpacts` builds them in code and no data
// file has to name them.
void RegisterHitsAndThrowables(ClassRegistry& classes) {
    classes.Add<ShellHitDispatcher>();
    classes.Add<HitPointsSystem>();
    classes.Add<CollidersContainer>();
    classes.Add<DamageZoneController>();
    classes.Add<CritZoneController>();
    classes.Add<BuffFactory>();
    classes.Add<BuffDispatcher>();
    classes.Add<ImpactFactory>();
    classes.Add<ThrowableHitDispatcher>();
    classes.Add<Grenade>();
    classes.Add<StickyGrenade>();
    classes.Add<SmokeGrenade>();
    classes.Add<Knife>();
    classes.Add<Molotov>();
    classes.Add<StickyMolotov>();
}

// Besides the placeable and its model, this group takes in turrets and drones. A new kind of
// device that data files should name needs its own line here, even when it derives from a class
// already listed.
void RegisterDevices(ClassRegistry& classes) {
    classes.Add<PlaceableConsumable>();
    classes.Add<PlaceableConsumableModel>();
    classes.Add<AsPointPlaceable>();
    classes.Add<AsSquarePlaceable>();
    classes.Add<MaterialChangerByTeam>();
    classes.Add<Turret>();
    classes.Add<TurretTower>();
    classes.Add<DroneStrategy>();
    classes.Add<Drone>();
    classes.Add<ExplosiveDrone>();
    classes.Add<TurretDrone>();
}

// Covers weapons with their modules and mounts, and also the shells they fire.
void RegisterWeapons(ClassRegistry& classes) {
    classes.Add<FirearmsWeapon>();
    classes.Add<MeleeWeapon>();
    classes.Add<ConsumableWeapon>();
    classes.Add<WeaponAssembler>();
    classes.Add<WeaponModule>();
    classes.Add<WeaponCasingModule>();
    classes.Add<WeaponLaserModule>();
    classes.Add<WeaponMuzzleModule>();
    classes.Add<WeaponShopLookPointManager>();
    classes.Add<ModularWeaponShootDebugDrawer>();
    classes.Add<ZooM>();
    classes.Add<WeaponOpticalSightModule>();
    classes.Add<WeaponSightModule>();
    classes.Add<MountTypes>();
    classes.Add<MountManager>();
    classes.Add<MountItem>();
    classes.Add<AnimationEventBridge>();
    // Each kind of shell is entered by its own type. `SACLOSMissile` adds nothing to `Shell`, yet
    // it is listed so that a template can name it. `ShellPool` later finds any of the three on an
    // instantiated template by asking for the base `Shell`.
    classes.Add<Shell>();
    classes.Add<SACLOSMissile>();
    classes.Add<IRCM>();
}

// Also the place of classes that fit none of the other groups, such as `UIAngler` and
// `BonusPoints`.
void RegisterAimingAndTriggers(ClassRegistry& classes) {
    classes.Add<Aimer>();
    classes.Add<AimingBehaviour>();
    classes.Add<DummyAimingBehaviour>();
    classes.Add<VehicleMarker>();
    classes.Add<TimeDispatcher>();
    classes.Add<ActionTriggerSystem>();
    classes.Add<ActionTrigger>();
    classes.Add<ActionTriggerCamera>();
    classes.Add<ActionTriggerSlomo>();
    classes.Add<UnitDeathTrigger>();
    classes.Add<UIAngler>();
    classes.Add<BonusPoints>();
}

}  // namespace

void RegisterCombat(World& world) {
    // Ties the hit record to its type code for the room service's codec. Clients that exchange
    // hits must agree on that code, or one side can't read what the other sent.
    CustomTypes::Register<ShellHitInfo>(ShellHitInfo::kTypeCode);
    CheckSendersOfEvents();

    // Held by reference, so the four helpers fill the world's own registry and not a copy.
    ClassRegistry& classes = world.GetResources().Classes();

    RegisterHitsAndThrowables(classes);
    RegisterDevices(classes);
    RegisterWeapons(classes);
    RegisterAimingAndTriggers(classes);
}

}  // namespace Orv

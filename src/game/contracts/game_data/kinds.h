#pragma once

#include "engine/core/enum.h"

namespace Orv {

/// The kinds of catalogue entities; for consumables also the kind of slot that takes them.
ENUM(EntityType, None = 0, Ammunition = 1, Consumable = 2, Provision = 3, Perk = 5, Decal = 6, Camouflage = 7, Equipment = 8,
     WeaponModule = 9, Support = 14, Tactics = 15, Offense = 16, UnitModule = 17, Unit = 18, WeaponMain = 100,
     WeaponAdditional = 120, WeaponMelee = 130);

/// How heavy a unit is.
ENUM(UnitClass, Light, Medium, Heavy);

/// The two sides of the war.
ENUM(GameFaction, SDT, MAF);

/// The upgrade modules of a unit.
ENUM(ModuleType, None, Damage, Health, Armor, Endurance, Speed);

/// What an upgrade module raises, in the server's words.
ENUM(VehicleParameter, None, Armor, Damage, MovingSpeed, RoF, Count, RocketDamage, IRCMRoF, TurnSpeed, TurretSpeed, HP, Mass);

/// How a buff or consumable acts over time.
ENUM(ImpactType, Permanent, Timer, Periodic, BuffDestroyer, Delayer, PeriodicWithWaitingFirst);

/// What a buff shows on a vehicle.
ENUM(VisualVehicleEffectType, None = -1, Smoke, Burn, BurnByShell);

/// What using a consumable does.
ENUM(ConsumableType, None = 0, VehicleChanger = 4, ShellChanger, PlaceableConsumable, ThrowableConsumable);

/// Consumables that share a purpose.
ENUM(ConsumableGroup, None, Healing);

/// Whether a consumable is sold in sets of a fixed size.
ENUM(SetType, Fixed, Dynamic);

/// The part of a body that a hit landed on.
ENUM(CritZoneType, None = -1, Head, Body, Legs, Hands);

/// The weapon slots of a soldier.
ENUM(CoUnitSlotType, None, Main, Secondary, Melee);

/// The families of infantry weapons.
ENUM(CoUnitType, None, Pistol, Assault, Sniper, SubmachineGun, MachineGun, Minigun, Shotgun, Knife);

/// The attachment slots of a weapon.
ENUM(WeaponModuleType, None, Muzzle, Casing, Sight, Stock, Laser, Magazine, Handle, Perk, HandlePad);

/// The skeletons that animation overrides are made for.
ENUM(UnitSkilletType, FirstLook, Man, Woman);

/// The terrain of a map, and of a camouflage's colour set.
ENUM(FXLocation, Common, Desert, Winter, Grass, City);

/// The first parameter of `Message::ServerDataReceived`: which data has come.
ENUM(ServerDataType, None, Slots, SummaryData, ProfileData, BonusesData, RewardsData, Notifications);

/// What dealt a hit.
ENUM(ShellType, Usual = 0, Pistol = 1, Buff = 4, Snowball, None, Knife, ThrownKnife, Mine, Grenade, StickyGrenade, Molotov,
     Turret, DroneKiller, SuicideDrone, EMP);

}  // namespace Orv

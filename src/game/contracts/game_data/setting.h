#pragma once

#include "engine/core/enum.h"

namespace Orv {

/// The attributes of units, weapons, buffs and consumables. The server sends the number.
ENUM(Setting, None = -1, HP, Duration, Damage, RPM, AttackAngle, AttackLength, MovingSpeed, Accelerate, Scope, Cage, Spending,
     Reduction, AngularSpeed, Mass, CritProbability, Armor, Count, Fuel, Cooldown, Jump, Radius, Ammunition, CritFactor,
     BurnProbability, BurningDamage, DamageAbsorption, DamageAbsorptionProbability, TurretSpeed, TurretSpeedChangeProbability,
     MoveSpeedChangeProbability, RPMChangeProbability, DebuffTimeCutter, OneShotProbability, CrewSkillsMultiplier, TurnSpeed,
     TurnSpeedChangeProbability, Water, Detectability, DefaultDamageAbsorption, ShellSpeed, Drift, RocketRangeDamage,
     BatteringDamage, AimCooldown, Spread, RocketRangeOfDamage, TypeOfWeapon, DamageMine, DamageBarrel, DeathCount, CageRocket,
     CageTorpedo = 56, WeaponHolsterTime = 65, AimingFOVDelta = 67, VerticalRecoilForce = 74, DamageSilver = 340,
     DamageGold = 341);

}  // namespace Orv

#pragma once

#include "engine/core/enum.h"

namespace Orv {

/// What statistics, battle events and awards count.
ENUM(StatisticParameter, None = -1, Damage, Time, Distance, Weapon, Shots, Hits, Kills, Accuracy, Credits, Experience, Battles,
     Victories, Crits, Spawns, Deaths, Capture, Defeats, Defense, MaxDamage, AverageDamage, Detection, UnitCountry = 51,
     UnitClass, UnitID, UnitLevel, RespawnsCount);

}  // namespace Orv

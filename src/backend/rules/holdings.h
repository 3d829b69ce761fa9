#pragma once

#include <vector>

#include "backend/rules/catalogue.h"

/// The player's units ("Zerez") and weapons ("CoUnits").
namespace Backend {

Ownership UnitOwnership(Call& call, int unitId);
/// Makes the unit's record if it has none yet.
void SetUnitOwnership(Call& call, int unitId, Ownership ownership);
std::vector<int> OwnedUnits(const Player& player);
/// The unit's record; refuses the request unless the player owns it.
Json& OwnedUnit(Call& call, int unitId);

bool OwnsWeapon(const Player& player, int weaponId);
/// The owned weapons of one class: 1 main, 2 secondary, 3 melee.
std::vector<int> OwnedWeapons(const Player& player, int weaponClass);
Json& OwnedWeapon(Call& call, int weaponId);
/// Makes the weapon the player's, with no ammunition yet.
void GiveWeapon(Call& call, int weaponId);

/// Opens for research what the researched units lead to.
void UnlockSuccessors(Call& call);
/// Takes as much of the wish as is possible: the order always lists each owned unit once.
void OrderUnits(Player& player, const Json& wish);
/// Raises the awaited module of a unit's record by a level.
void FinishUpgrade(Json& unit);

}  // namespace Backend

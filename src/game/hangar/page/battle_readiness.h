#pragma once

#include <vector>

namespace Orv {

class IConsumable;
class ICoUnit;
class IUI;
class IUnitHangar;

/// Whether a unit can go into battle, or what it lacks.
enum class Readiness { Ready, NoWeapons, NoAmmo };

/// The kinds of ammunition that a weapon fires, by rising id.
std::vector<IConsumable*> AmmunitionFor(const ICoUnit& weapon, IUI& ui);
Readiness ReadinessOf(IUnitHangar& unit, IUI& ui);

}  // namespace Orv

#pragma once

namespace Orv {

class IUI;
class IUnitHangar;

/// Whether a unit can go into battle, or what it lacks.
enum class Readiness { Ready, NoWeapons, NoAmmo };

Readiness ReadinessOf(IUnitHangar& unit, IUI& ui);

}  // namespace Orv

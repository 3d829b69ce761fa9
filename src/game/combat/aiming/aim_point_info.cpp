/*
 * Builds an aim point from a position and an optional unit or collider. The collider constructor
 * hands its unit to the other, so the dead-unit check exists once.
 */
#include "game/combat/aiming/aim_point_info.h"

#include "game/contracts/vehicles/i_collider.h"
#include "game/contracts/vehicles/i_unit_behaviour.h"

namespace Orv {

AimPointInfo::AimPointInfo(const Vec3& point, IUnitBehaviour* unit) : Point(point), IsCameraOnTarget(true) {
    if (unit && !unit->IsDead()) SetTarget(unit);
}

AimPointInfo::AimPointInfo(const Vec3& point, ICollider* owner) : AimPointInfo(point, owner ? &owner->Unit() : nullptr) {}

void AimPointInfo::SetTarget(IUnitBehaviour* target) {
    m_target = m_currentTarget = target;
    IsCameraOnTarget = target != nullptr;
}

}  // namespace Orv

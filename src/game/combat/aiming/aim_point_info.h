#pragma once

#include "game/foundation/prelude.h"

namespace Orv {

class ICollider;
class IUnitBehaviour;

/// Where a unit aims, and at whom.
struct AimPointInfo {
    AimPointInfo() = default;
    /// A dead unit is no target.
    AimPointInfo(const Vec3& point, IUnitBehaviour* unit);
    AimPointInfo(const Vec3& point, ICollider* owner);

    IUnitBehaviour* Target() const { return m_target.Get(); }
    /// The target of the running check.
    IUnitBehaviour* CurrentTarget() const { return m_currentTarget.Get(); }
    bool IsEmpty() const { return !m_target; }
    void SetTarget(IUnitBehaviour* target);
    void ResetCurrentTarget() { m_currentTarget = {}; }

    Vec3 LocalPoint{0};   ///< In the target's own space.
    Vec3 Point{0};        ///< Metres.
    Vec2 ScreenPoint{0};  ///< Pixels.
    Rect LockArea;        ///< On the screen.
    bool IsCameraOnTarget = false;

private:
    Handle<IUnitBehaviour> m_target;
    Handle<IUnitBehaviour> m_currentTarget;
};

}  // namespace Orv

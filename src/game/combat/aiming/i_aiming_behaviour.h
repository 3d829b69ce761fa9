#pragma once

#include "game/combat/aiming/aim_point_info.h"
#include "game/foundation/bus/sender.h"

namespace Orv {

/// Works out where a unit aims.
class IAimingBehaviour : public virtual ISubscriber {
public:
    virtual const AimPointInfo& AimPoint() const = 0;
    /// Along which the unit's shots go.
    virtual Ray AimingRay() const = 0;

    virtual void Init(IUnitBehaviour& unit) = 0;
    /// Every frame, from the unit's own step.
    virtual void Aiming() = 0;
    virtual void ResetGunsight() = 0;
    /// Reports the aimed unit as spotted, where the kind of aiming does that.
    virtual void HandleDetection() {}
};

}  // namespace Orv

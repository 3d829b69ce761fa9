#pragma once

#include "game/foundation/prelude.h"

namespace Orv {

/// A vehicle's drive.
class IVehicleLogic : public virtual Object {
public:
    /// Steering is mirrored while it reverses.
    virtual bool BackInverse() const = 0;
    /// The smoothed throttle and steering, each from -1 to 1.
    virtual float YAxisAcceleration() const = 0;
    virtual float XAxisAcceleration() const = 0;

    virtual void StartBurst() {}
    virtual void StopBurst() {}
    virtual void MovePlayer() {}
    virtual void AnimateClone() {}
    virtual void StoreCloneRotation() {}
};

}  // namespace Orv

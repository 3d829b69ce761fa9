#pragma once

#include "game/foundation/prelude.h"

namespace Orv {

/// Draws the tracers of a battle.
class IShootTrailSystem : public virtual Object {
public:
    /// The ammunition picks the tracer; -1 is none.
    virtual void ShowTrail(const Vec3& startPosition, const Vec3& endPosition, int currentAmmoID) = 0;
};

}  // namespace Orv

#pragma once

#include "game/foundation/prelude.h"

namespace Engine {
class Collider;
}

namespace Orv {

/// Sits on scenery that breaks, or above its colliders.
class ICrashTrigger : public virtual Object {
public:
    /// Breaks whatever is still whole. `cause` is what ran into it, and null for a shot.
    virtual void CallCrash(Collider* cause) = 0;
};

}  // namespace Orv

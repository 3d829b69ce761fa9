#pragma once

#include "engine/core/object.h"
#include "game/foundation/prelude.h"

namespace Orv {

/// A tutorial of the hangar's screens that can be started.
class IHangarTutor : public virtual Object {
public:
    virtual void Begin() = 0;
};

}  // namespace Orv

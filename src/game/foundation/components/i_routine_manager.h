#pragma once

#include <functional>

#include "engine/scene/routine.h"
#include "game/foundation/bus/sender.h"

namespace Engine {
class Sprite;
}

namespace Orv {

/// Runs routines for objects that are not components, and keeps them by owner.
class IRoutineManager : public virtual ISender {
public:
    /// Runs the routine to its first wait. It ends with its owner at the latest.
    virtual RoutineHandle StartStaticRoutine(const Object& owner, Routine routine) = 0;
    virtual void StopStaticRoutine(const RoutineHandle& routine) = 0;
    virtual void StopAllStaticRoutines(const Object& owner) = 0;

    /// Downloads a picture. The callback gets null for an empty address, at once, and for anything that fails.
    virtual void SetSpriteByURL(std::string url, std::function<void(std::shared_ptr<Sprite>)> callback) = 0;
};

}  // namespace Orv

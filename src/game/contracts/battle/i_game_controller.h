#pragma once

#include "game/contracts/hud/window_show_cause.h"
#include "game/foundation/bus/sender.h"

namespace Orv {

/// Leads the local player through a battle, from the choice of a unit to the result.
class IGameController : public virtual ISender, public virtual ISubscriber {
public:
    virtual void RequestUnitSelection(WindowShowCause cause) = 0;
    /// Ends the battle when its time is up, in favour of the team with the higher score.
    virtual void EndOnTimeout() = 0;
};

}  // namespace Orv

#pragma once

#include "game/foundation/bus/sender.h"

namespace Orv {

/// Why a battle window is asked for.
ENUM(WindowShowCause, None, UnitSelection, UserInput, BattleEnd, ExitWaiting, UnitSelectionFirst);

/// Leads the local player through a battle, from the choice of a unit to the result.
class IGameController : public virtual ISender, public virtual ISubscriber {
public:
    virtual void RequestUnitSelection(WindowShowCause cause) = 0;
    /// Ends the battle when its time is up, in favour of the team with the higher score.
    virtual void EndOnTimeout() = 0;
};

}  // namespace Orv

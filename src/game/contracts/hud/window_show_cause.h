#pragma once

#include "engine/core/enum.h"
#include "game/foundation/prelude.h"

namespace Orv {

/// Why the unit selection window is asked for.
ENUM(WindowShowCause, None, UnitSelection, UserInput, BattleEnd, ExitWaiting, UnitSelectionFirst);

}  // namespace Orv

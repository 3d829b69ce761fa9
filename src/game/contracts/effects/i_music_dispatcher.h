#pragma once

#include "game/foundation/bus/sender.h"

namespace Orv {

/// Chooses the music from what it hears: map loads, `PreLoading`, `AnyKeyPressed`, `UnitBattleCreated`, `PrepareToEndBattle`.
class IMusicDispatcher : public virtual ISender, public virtual ISubscriber {};

}  // namespace Orv

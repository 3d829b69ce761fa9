#pragma once

#include "game/foundation/bus/sender.h"

namespace Orv {

/// Stages the end of the battle on a map that holds one; find it in the scene. It takes over on `WinnersPedestal`.
class IWinnerPedestal : public virtual ISender, public virtual ISubscriber {};

}  // namespace Orv

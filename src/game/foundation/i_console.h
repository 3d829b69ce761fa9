#pragma once

#include "game/foundation/bus/sender.h"

namespace Orv {

/// The commands of the developer console. `None` does not count as one.
ENUM(Cheat, None = 0);

/// The developer console. It sends `ConsoleStatusChanged` [open] and `Cheat` [command, number, text, whole line].
class IConsole : public virtual ISender, public virtual ISubscriber {};

}  // namespace Orv

#pragma once

#include "game/foundation/bus/sender.h"

namespace Orv {

/// The commands of the developer console. `None` does not count as one.
ENUM(Cheat, None = 0, Ads = 1);

/// The developer console. It sends `ConsoleStatusChanged` [open] and `Cheat` [command, number, text, whole line]. `ads finish`,
/// `ads skip` and `ads fail` end the playing clip (or the next) so; `ads empty` leaves the clips without videos, `ads full` fills
/// them.
class IConsole : public virtual ISender, public virtual ISubscriber {};

}  // namespace Orv

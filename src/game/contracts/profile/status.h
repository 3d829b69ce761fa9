#pragma once

#include "engine/core/enum.h"

namespace Orv {

/// The common state of units, items, tasks and offers.
ENUM(Status, None = -1, Locked = 0, Unlocked = 1, Examined = 2, Bought = 3, Installed = 4, InProgress = 5, Failed = 6,
     Canceled = 7, Completed = 8, Default = 9, Awarded = 10);

}  // namespace Orv

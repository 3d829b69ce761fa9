#pragma once

#include "engine/core/enum.h"

namespace Orv {

/// The kinds of thrown things.
ENUM(ThrowableType, None = 0, HEGrenade = 1, Molotov = 2, Sticky = 3, DroneTurret = 4, DroneSuicide = 5);

}  // namespace Orv

#pragma once

#include "engine/core/enum.h"

namespace Orv {

/// Why the rating tables are asked for.
ENUM(RequestScoresType, None, User, EndBattle);

}  // namespace Orv

#pragma once

#include "engine/core/enum.h"

namespace Orv {

/// Over what time a leaderboard counts.
ENUM(RatingPeriod, AllTime, Week, Month, Year);

}  // namespace Orv

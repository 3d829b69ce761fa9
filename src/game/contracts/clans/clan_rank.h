#pragma once

#include "game/foundation/prelude.h"

namespace Orv {

/// A member's standing in a clan.
ENUM(ClanRank, None, Commander, DepCommander, Officer, Soldier);

}  // namespace Orv

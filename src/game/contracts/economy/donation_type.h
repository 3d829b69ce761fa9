#pragma once

#include "engine/core/enum.h"
#include "game/foundation/prelude.h"

namespace Orv {

/// The tabs of the bank.
ENUM(DonationType, Actions, Weapon, Equipment, Gold, Silver, LootBoxes, Premium, Kit, Units);

}  // namespace Orv

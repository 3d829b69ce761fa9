#pragma once

#include "game/contracts/vehicles/i_unit_behaviour.h"
#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// A unit whose object is gone from the battle, as `Message::UnitBattleDestroyed` carries it.
struct UnitBattleDestroyedMessage {
    IUnitBehaviour* unit = nullptr;
};

}  // namespace Orv

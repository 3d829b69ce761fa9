#pragma once

#include "game/contracts/vehicles/i_unit_behaviour.h"
#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// A unit that came into the battle, as `Message::UnitBattleCreated` and `KelEvent::UnitBattleCreated` carry it.
struct UnitBattleCreatedMessage {
    IUnitBehaviour* unit = nullptr;
};

}  // namespace Orv

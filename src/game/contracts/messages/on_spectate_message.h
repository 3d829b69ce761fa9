#pragma once

#include "game/contracts/vehicles/i_unit_behaviour.h"
#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// The unit that the fallen player's camera now follows, as `KelEvent::OnSpectate` carries it.
struct OnSpectateMessage {
    IUnitBehaviour* unit = nullptr;
};

}  // namespace Orv

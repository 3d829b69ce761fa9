#pragma once

#include "game/foundation/events/event_record.h"

namespace Orv {

/// A player's time in the battle ran out, as his client tells everybody with `EventId::TankOutOfTime`.
struct TankOutOfTime {
    using Payload = EventInfo_I;
    int playerId = 0;
};

}  // namespace Orv

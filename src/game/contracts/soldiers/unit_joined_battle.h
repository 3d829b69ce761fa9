#pragma once

#include "game/foundation/events/event_record.h"

namespace Orv {

/// A soldier or a vehicle joined the battle, as it tells its own client with `EventId::UnitJoinedBattle`.
struct UnitJoinedBattle {
    using Payload = EventInfo_I;
    int playerId = 0;
};

}  // namespace Orv

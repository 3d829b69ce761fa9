#pragma once

#include "game/foundation/events/event_record.h"

namespace Orv {

/// Another player left the room, as the connection tells its own client with `EventId::PlayerDisconnected`.
struct PlayerDisconnected {
    using Payload = EventInfo_I;
    int actor = 0;  ///< The player's actor number.
};

}  // namespace Orv

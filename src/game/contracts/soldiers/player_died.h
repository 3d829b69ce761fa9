#pragma once

#include "game/foundation/events/event_record.h"

namespace Orv {

/// A player's soldier was destroyed, as his own client tells its parts with `EventId::PlayerDied`.
struct PlayerDied {
    using Payload = EventInfo_I;
    int playerId = 0;
};

}  // namespace Orv

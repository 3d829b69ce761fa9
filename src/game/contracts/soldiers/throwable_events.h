#pragma once

#include "game/foundation/events/event_record.h"

namespace Orv {

/// A soldier took or put away a throwable, as his own client tells its parts with `EventId::ThrowableMode`.
struct ThrowableMode {
    using Payload = EventInfo_BBI;
    bool isOn = false;    ///< A throwable is in hand.
    bool isMine = false;  ///< The soldier is the local player's.
    int playerId = 0;     ///< The soldier's player.
};

/// A throwable went off, as `EventId::ThrowableActivation` tells it. Nothing of ours sends it, and the battle's equipment
/// window reads only the first flag.
struct ThrowableActivation {
    using Payload = EventInfo_BBI;
    bool isActivated = false;
    bool unusedFlag = false;
    int unusedNumber = 0;
};

}  // namespace Orv

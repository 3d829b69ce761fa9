#pragma once

#include "game/foundation/events/event_record.h"

namespace Orv {

/// A buff taken off a unit, as `EventId::StopBuff` tells the other clients.
struct BuffStop {
    using Payload = EventInfo_U;
    int receiverId = -1;  ///< The player whose unit loses the buff.
    int buffId = -1;
    bool isStopped = true;  ///< Always sent; readers need only the first two.
};

}  // namespace Orv

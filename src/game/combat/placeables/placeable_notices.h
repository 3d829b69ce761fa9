#pragma once

#include "game/foundation/events/event_record.h"

namespace Orv {

/// A laid device began to work, as the master tells the others with `EventId::ConsumalbeActivate`.
struct PlaceableActivated {
    using Payload = EventInfo_I;
    int battleId = 0;
};

/// A laid device was taken away, as the master tells the others with `EventId::ConsumalbeRemove`.
struct PlaceableRemoved {
    using Payload = EventInfo_I;
    int battleId = 0;
};

}  // namespace Orv

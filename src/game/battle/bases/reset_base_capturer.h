#pragma once

#include "game/foundation/events/event_record.h"

namespace Orv {

/// A unit on a base was hit, which stops its capture, as its owner tells the master with `EventId::ResetBaseCapturer`.
struct ResetBaseCapturer {
    using Payload = EventInfo_II;
    int victimId = 0;
    int attackerId = 0;
};

}  // namespace Orv

#pragma once

#include "game/foundation/events/event_record.h"

namespace Orv {

/// The teams' scores, as the master tells the others with `EventId::TeamScoreChanged`.
struct TeamScoreChanged {
    using Payload = EventInfo_II;
    int firstTeam = 0;   ///< Of team 0.
    int secondTeam = 0;  ///< Of team 1.
};

}  // namespace Orv
